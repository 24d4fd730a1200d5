import { gql } from '@apollo/client';
import { tagData } from './fragments';

export const GET_TAGS = gql`
  query GetTags($project: ID) {
    getTags(project: $project) {
      ...tagData
    }
  }
  ${tagData}
`;

export const SET_TAG = gql`
  mutation SetTag($name: String!, $project: ID!, $isSprint: Boolean, $color: String) {
    setTag(name: $name, project: $project, isSprint: $isSprint, color: $color) {
      ...tagData
    }
  }
  ${tagData}
`;

export const EDI_TAG = gql`
  mutation EdiTag($id: ID!, $name: String, $isSprint: Boolean, $color: String, $tasks: [ID]) {
    ediTag(id: $id, name: $name, isSprint: $isSprint, color: $color, tasks: $tasks) {
      ...tagData
    }
  }
  ${tagData}
`;

export const DEL_TAG = gql`
  mutation delTag($id: ID!) {
    delTag(id: $id) {
      ...tagData
    }
  }
  ${tagData}
`;
