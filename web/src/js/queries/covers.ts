import { gql } from '@apollo/client';

export const PICS_QUERY = gql`
  query SuggestPics($name: String!, $value: Int) {
    suggestPics(name: $name, value: $value) {
      img
      name
    }
  }
`;

export const UPLOAD_PUBLIC_FILE = gql`
  mutation UploadPublicFile($file: String, $fileId: ID, $folder: String, $name: String) {
    uploadPublicFile(file: $file, fileId: $fileId, folder: $folder, name: $name) {
      url
      path
      mimeType
      size
    }
  }
`;
