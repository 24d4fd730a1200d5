import { gql } from '@apollo/client';

export const GET_AI_CONVERSATIONS = gql`
  query GetAiConversations {
    getAiConversations {
      id
      name
      type
      createdAt
      lastMessage
    }
  }
`;

export const SET_AI_CONVERSATION = gql`
  mutation SetAiConversation($type: String) {
    setAiConversation(type: $type) {
      id
      name
      type
      createdAt
      lastMessage
    }
  }
`;

export const DEL_AI_CONVERSATION = gql`
  mutation DelAiConversation($id: ID!) {
    delAiConversation(id: $id) {
      id
      name
      type
      createdAt
      lastMessage
    }
  }
`;

export const GET_AI_MESSAGES = gql`
  query GetAiMessages($aiconversation: ID!) {
    getAiMessages(aiconversation: $aiconversation) {
      id
      body
      type
      createdAt
      spaceId
      category
      itemId
      action
    }
  }
`;

export const SET_AI_MESSAGE = gql`
  mutation SetAiMessage(
    $aiconversation: ID
    $body: String
    $type: String
    $persona: String
    $tone: String
    $spaceId: ID
    $category: String
    $itemId: ID
    $action: String
  ) {
    setAiMessage(
      aiconversation: $aiconversation
      body: $body
      type: $type
      persona: $persona
      tone: $tone
      spaceId: $spaceId
      category: $category
      itemId: $itemId
      action: $action
    ) {
      id
      body
      type
      createdAt
      spaceId
      category
      itemId
      action
    }
  }
`;

export const GET_REPORTS = gql`
  query GetReports($project: ID, $date: String, $user: ID) {
    getReports(project: $project, date: $date, user: $user) {
      id
      content
      space {
        id
        name
        logo
        color
      }
      dateStart
      dateEnd
    }
  }
`;
