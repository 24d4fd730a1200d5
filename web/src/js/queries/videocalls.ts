import { gql } from '@apollo/client';
import { videocallData } from './fragments';

export const GET_VIDEOCALLS = gql`
  query GetVideocalls {
    getVideocalls {
      ...videocallData
    }
  }
  ${videocallData}
`;

export const JOIN_VIDEOCALL = gql`
  mutation JoinVideocall(
    $privat: ID
    $project: ID
    $task: ID
    $meetingroom: ID
    $videocall: ID
    $externalUserName: String
  ) {
    joinVideocall(
      privat: $privat
      project: $project
      task: $task
      meetingroom: $meetingroom
      videocall: $videocall
      externalUserName: $externalUserName
    ) {
      ...videocallData
      privat {
        id
      }
      project {
        id
      }
      task {
        id
      }
      meetingroom {
        id
      }
    }
  }
  ${videocallData}
`;

export const UPDATE_VIDEOCALL = gql`
  mutation UpdateVideocall(
    $videocall: ID!
    $ambientAnswers: Boolean
    $generateReport: Boolean
    $shouldRecord: Boolean
    $leave: Boolean
    $userId: ID
  ) {
    updateVideocall(
      videocall: $videocall
      ambientAnswers: $ambientAnswers
      generateReport: $generateReport
      shouldRecord: $shouldRecord
      leave: $leave
      userId: $userId
    ) {
      ...videocallData
    }
  }
  ${videocallData}
`;

export const LEAVE_VIDEOCALL = gql`
  mutation LeaveVideocall($videocall: ID!) {
    leaveVideocall(videocall: $videocall) {
      ...videocallData
    }
  }
  ${videocallData}
`;

export const SUB_VIDEOCALL = gql`
  subscription SubVideocall {
    subVideocall {
      ...videocallData
    }
  }
  ${videocallData}
`;
