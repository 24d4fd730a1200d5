import { gql } from '@apollo/client';
import { meetingroomData } from './fragments';

export const GET_MEETINGROOMS = gql`
  query GetMeetingrooms {
    getMeetingrooms {
      ...meetingroomData
    }
  }
  ${meetingroomData}
`;

export const GET_MEETINGROOM = gql`
  query GetMeetingroom($meetingroom: ID!) {
    getMeetingroom(meetingroom: $meetingroom) {
      id
      team {
        id
      }
      videocall {
        id
        ambientAnswers
        generateReport
        shouldRecord
        recordingStartedAt
        users {
          id
        }
      }
    }
  }
`;

export const INITIATE_MEETINGROOM = gql`
  mutation InitiateMeetingroom($id: ID!, $project: ID!) {
    initiateMeetingroom(id: $id, project: $project) {
      ...meetingroomData
    }
  }
  ${meetingroomData}
`;

export const GET_INVITED = gql`
  query GetInvited($meetingroom: ID!) {
    getInvited(meetingroom: $meetingroom) {
      id
      name
      state
      createdAt
    }
  }
`;

export const SET_INVITED = gql`
  mutation SetInvited($meetingroom: ID!, $name: String!) {
    setInvited(meetingroom: $meetingroom, name: $name) {
      id
      name
      state
      createdAt
    }
  }
`;

export const EDI_INVITED = gql`
  mutation EdiInvited($id: ID!, $state: String!) {
    ediInvited(id: $id, state: $state) {
      id
      name
      state
      createdAt
    }
  }
`;

export const SUB_INVITED = gql`
  subscription SubInvited($meetingroom: ID!) {
    subInvited(meetingroom: $meetingroom) {
      id
      name
      state
      createdAt
    }
  }
`;
