import { gql } from '@apollo/client';
import { messageData, reactionData } from './fragments';

export const GET_MESSAGES = gql`
  query GetMessages(
    $project: ID
    $invitation: ID
    $meetingroom: ID
    $task: ID
    $privat: ID
    $first: Int
  ) {
    getMessages(
      project: $project
      invitation: $invitation
      meetingroom: $meetingroom
      task: $task
      privat: $privat
      first: $first
    ) {
      ...messageData
    }
  }
  ${messageData}
`;

export const SET_MESSAGE = gql`
  mutation SetMessage(
    $id: ID
    $body: String
    $project: ID
    $meetingroom: ID
    $privat: ID
    $task: ID
    $type: String
    $file: ID
    $entities: [EntityInput]
    $parentId: ID
  ) {
    setMessage(
      id: $id
      body: $body
      project: $project
      meetingroom: $meetingroom
      privat: $privat
      task: $task
      type: $type
      file: $file
      entities: $entities
      parentId: $parentId
    ) {
      ...messageData
    }
  }
  ${messageData}
`;

export const EDI_MESSAGE = gql`
  mutation EdiMessage($id: ID!, $body: String) {
    ediMessage(id: $id, body: $body) {
      ...messageData
    }
  }
  ${messageData}
`;

export const DEL_MESSAGE = gql`
  mutation DelMessage($id: ID!) {
    delMessage(id: $id) {
      ...messageData
    }
  }
  ${messageData}
`;

export const SUB_MESSAGE = gql`
  subscription SubMessage {
    subMessage {
      ...messageData
    }
  }
  ${messageData}
`;

export const SET_REACTION = gql`
  mutation SetReaction($messageId: ID!, $emoji: String!) {
    setReaction(messageId: $messageId, emoji: $emoji) {
      id
      emoji
      user {
        id
      }
    }
  }
`;

export const DEL_REACTION = gql`
  mutation DelReaction($id: ID!) {
    delReaction(id: $id) {
      id
    }
  }
`;

export const SUB_REACTION = gql`
  subscription SubReaction {
    subReaction {
      ...reactionData
    }
  }
  ${reactionData}
`;
