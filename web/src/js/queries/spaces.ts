import { gql } from '@apollo/client';
import { projectData } from './fragments';

export const GET_PROJECTS = gql`
  query GetProjects {
    getProjects {
      ...projectData
    }
  }
  ${projectData}
`;

export const SET_PROJECT = gql`
  mutation SetProject(
    $name: String!
    $description: String
    $users: [ID!]
    $newusers: [Employee]
    $logo: String
    $color: String
    $type: String
  ) {
    setProject(
      name: $name
      description: $description
      users: $users
      newusers: $newusers
      logo: $logo
      color: $color
      type: $type
    ) {
      ...projectData
    }
  }
  ${projectData}
`;

export const EDI_PROJECT = gql`
  mutation EdiProject(
    $id: ID!
    $name: String
    $description: String
    $logo: String
    $newusers: [Employee]
    $users: [ID]
    $type: String
  ) {
    ediProject(
      id: $id
      name: $name
      description: $description
      logo: $logo
      newusers: $newusers
      users: $users
      type: $type
    ) {
      ...projectData
    }
  }
  ${projectData}
`;

export const DEL_PROJECT = gql`
  mutation DelProject($project: ID!) {
    delProject(project: $project) {
      id
    }
  }
`;

export const UPDATE_SPACE_POSITION = gql`
  mutation UpdateSpacePosition($project: ID!, $position: Float!) {
    updateSpacePosition(project: $project, position: $position)
  }
`;

export const JOIN_PROJECT = gql`
  mutation JoinProject($project: ID!) {
    joinProject(project: $project) {
      id
    }
  }
`;

export const GET_PROJECT_BASIC = gql`
  query GetProjectBasic($id: ID!) {
    getProjectBasic(id: $id) {
      id
      name
      logo
      color
    }
  }
`;

export const SUB_PROJECT = gql`
  subscription SubProject {
    subProject {
      ...projectData
    }
  }
  ${projectData}
`;
