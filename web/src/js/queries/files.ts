import { gql } from '@apollo/client';
import { fileData } from './fragments';

export const GET_FILES = gql`
  query GetFiles(
    $project: ID
    $task: ID
    $privat: ID
    $category: String
    $portfolio: ID
    $folder: ID
    $offset: Int
    $limit: Int
  ) {
    getFiles(
      project: $project
      task: $task
      privat: $privat
      category: $category
      portfolio: $portfolio
      folder: $folder
      offset: $offset
      limit: $limit
    ) {
      ...fileData
    }
  }
  ${fileData}
`;

export const GET_FILE = gql`
  query GetFile($file: ID) {
    getFile(file: $file) {
      ...fileData
    }
  }
  ${fileData}
`;

export const SIGNED_UPLOAD_URL_QUERY = gql`
  query SignedUploadURL($filename: String!, $filetype: String!) {
    signedUploadURL(filename: $filename, filetype: $filetype) {
      original
      thumbnail
    }
  }
`;

export const SET_FILE = gql`
  mutation SetFile(
    $folder: ID
    $duration: Int
    $base64: String
    $category: String
    $name: String!
    $code: String!
    $type: String!
    $size: Float!
    $project: ID
    $task: ID
    $privat: ID
    $freelancer: ID
    $location: String!
  ) {
    setFile(
      folder: $folder
      duration: $duration
      base64: $base64
      category: $category
      name: $name
      code: $code
      type: $type
      size: $size
      project: $project
      task: $task
      privat: $privat
      freelancer: $freelancer
      location: $location
    ) {
      ...fileData
    }
  }
  ${fileData}
`;

export const EDI_FILE = gql`
  mutation EdiFile($file: ID!, $shared: Boolean, $folder: ID, $name: String, $project: ID) {
    ediFile(file: $file, shared: $shared, folder: $folder, name: $name, project: $project) {
      ...fileData
    }
  }
  ${fileData}
`;

export const DEL_FILE = gql`
  mutation DelFileMutation($file: ID!) {
    delFile(file: $file) {
      id
    }
  }
`;

export const SIGNED_DOWNLOAD_PUBLIC_URL_QUERY = gql`
  query SignedDownloadPublicURL($file: ID!) {
    signedDownloadPublicURL(file: $file)
  }
`;

export const SIGNED_DOWNLOAD_PUBLIC_URL_DOC = gql`
  query SignedDownloadPublicURLDoc($url: String!) {
    signedDownloadPublicURLDoc(url: $url)
  }
`;

export const SUB_FILE = gql`
  subscription SubFile($team: ID!) {
    subFile(team: $team) {
      ...fileData
    }
  }
  ${fileData}
`;
