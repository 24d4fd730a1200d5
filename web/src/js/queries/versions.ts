import { gql } from '@apollo/client';

export const GET_DOCUMENT_VERSIONS = gql`
  query GetDocumentVersions($document: ID!) {
    getDocumentVersions(document: $document) {
      id
      createdAt
      kind
      authors {
        id
        firstname
        lastname
        profileImg
      }
    }
  }
`;

export const GET_DOCUMENT_VERSION = gql`
  query GetDocumentVersion($id: ID!) {
    getDocumentVersion(id: $id) {
      id
      content
    }
  }
`;

export const SET_DOCUMENT_VERSION = gql`
  mutation SetDocumentVersion($document: ID!, $content: String!, $kind: String) {
    setDocumentVersion(document: $document, content: $content, kind: $kind) {
      id
      createdAt
      kind
      authors {
        id
        firstname
        lastname
        profileImg
      }
    }
  }
`;
