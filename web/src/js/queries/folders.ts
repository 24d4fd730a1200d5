import { gql } from '@apollo/client';
import { folderData } from './fragments';

export const GET_FOLDERS = gql`
  query GetFolders($type: String, $project: ID, $folder: ID) {
    getFolders(type: $type, project: $project, folder: $folder) {
      ...folderData
    }
  }
  ${folderData}
`;

export const GET_FOLDER = gql`
  query GetFolder($folder: ID) {
    getFolder(folder: $folder) {
      ...folderData
    }
  }
  ${folderData}
`;

export const SET_FOLDER = gql`
  mutation SetFolder(
    $name: String!
    $project: ID!
    $task: ID
    $level: Int
    $folder: ID
    $type: String
  ) {
    setFolder(
      name: $name
      project: $project
      task: $task
      level: $level
      folder: $folder
      type: $type
    ) {
      ...folderData
    }
  }
  ${folderData}
`;

export const EDI_FOLDER = gql`
  mutation EdiFolder($name: String!, $folder: ID) {
    ediFolder(name: $name, folder: $folder) {
      ...folderData
    }
  }
  ${folderData}
`;

export const DEL_FOLDER = gql`
  mutation DelFolder($folder: ID!) {
    delFolder(folder: $folder) {
      id
    }
  }
`;

export const SUB_FOLDER = gql`
  subscription SubFolder($team: ID!) {
    subFolder(team: $team) {
      ...folderData
    }
  }
  ${folderData}
`;
