import { gql } from '@apollo/client';
import { templateData } from './fragments';

export const GET_TEMPLATES = gql`
  query GetTemplates {
    getTemplates {
      ...templateData
    }
  }
  ${templateData}
`;

export const SET_TEMPLATE = gql`
  mutation SetTemplate(
    $name: String
    $type: String
    $tasks: [ID]
    $docs: [ID]
    $lists: [ID]
    $spaces: [ID]
  ) {
    setTemplate(
      name: $name
      type: $type
      tasks: $tasks
      docs: $docs
      lists: $lists
      spaces: $spaces
    ) {
      ...templateData
    }
  }
  ${templateData}
`;

export const EDI_TEMPLATE = gql`
  mutation EdiTemplate(
    $id: ID!
    $name: String
    $tasks: [ID]
    $docs: [ID]
    $lists: [ID]
    $spaces: [ID]
  ) {
    ediTemplate(id: $id, name: $name, tasks: $tasks, docs: $docs, lists: $lists, spaces: $spaces) {
      ...templateData
    }
  }
  ${templateData}
`;

export const DEL_TEMPLATE = gql`
  mutation DelTemplate($id: ID!) {
    delTemplate(id: $id) {
      id
    }
  }
`;
