import { gql } from '@apollo/client';
import { docData } from './fragments';

export const GET_WALLS = gql`
  query GetWalls($project: ID, $folder: ID, $limit: Int, $offset: Int) {
    getWalls(project: $project, folder: $folder, limit: $limit, offset: $offset) {
      ...docData
    }
  }
  ${docData}
`;

export const GET_WALL = gql`
  query GetWall($id: ID!) {
    getWall(id: $id) {
      ...docData
      preview
    }
  }
  ${docData}
`;

export const GET_WALL_PUBLIC = gql`
  query GetWorkspace($workspace: ID!) {
    getWorkspace(workspace: $workspace) {
      title
      cover
      emoji
      shared
      description
    }
  }
`;

export const SET_WORKSPACE = gql`
  mutation SetWorkspace(
    $id: ID
    $title: String
    $project: ID
    $folder: ID
    $description: String
    $cover: String
  ) {
    setWorkspace(
      id: $id
      title: $title
      project: $project
      folder: $folder
      description: $description
      cover: $cover
    ) {
      ...docData
    }
  }
  ${docData}
`;

export const EDI_WALL = gql`
  mutation UpdateWall(
    $wall: ID!
    $description: String
    $cover: String
    $title: String
    $emoji: String
    $shared: Boolean
    $folder: ID
    $project: ID
  ) {
    updateWall(
      wall: $wall
      description: $description
      cover: $cover
      title: $title
      emoji: $emoji
      shared: $shared
      folder: $folder
      project: $project
    ) {
      ...docData
    }
  }
  ${docData}
`;

export const DUPLICATE_WORKSPACE = gql`
  mutation DuplicateWorkspace($id: ID!) {
    duplicateWorkspace(id: $id) {
      ...docData
    }
  }
  ${docData}
`;

export const DEL_WORKSPACE = gql`
  mutation DelWorkspace($wall: ID!) {
    delWorkspace(wall: $wall) {
      id
    }
  }
`;

export const SUB_DOC = gql`
  subscription SubDoc($team: ID!) {
    subDoc(team: $team) {
      ...docData
    }
  }
  ${docData}
`;
