import { gql } from '@apollo/client';
import { privatsData } from './fragments';

export const GET_PRIVATS = gql`
  query GetPrivats {
    getPrivats {
      ...privatsData
    }
  }
  ${privatsData}
`;

export const SET_PRIVAT = gql`
  mutation SetPrivat($text: String, $email: String, $id: ID) {
    setPrivat(text: $text, email: $email, id: $id) {
      ...privatsData
    }
  }
  ${privatsData}
`;

export const SUB_PRIVAT = gql`
  subscription SubPrivat {
    subPrivat {
      ...privatsData
    }
  }
  ${privatsData}
`;

export const LAST_VIEWED = gql`
  mutation LastViewed($project: ID, $privat: ID, $task: ID, $meetingroom: ID) {
    lastViewed(project: $project, privat: $privat, task: $task, meetingroom: $meetingroom)
  }
`;
