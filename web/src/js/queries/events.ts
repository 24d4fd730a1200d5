import { gql } from '@apollo/client';
import { eventData } from './fragments';

export const GET_EVENTS = gql`
  query GetEvents($limit: Int, $offset: Int, $startDate: DateTime, $endDate: DateTime) {
    getEvents(limit: $limit, offset: $offset, startDate: $startDate, endDate: $endDate) {
      ...eventData
    }
  }
  ${eventData}
`;

export const GET_EVENT = gql`
  query GetEvent($id: ID, $meet: ID) {
    getEvent(id: $id, meet: $meet) {
      ...eventData
    }
  }
  ${eventData}
`;

export const SET_EVENT = gql`
  mutation SetEvent(
    $id: ID
    $title: String!
    $description: String!
    $startDate: DateTime!
    $endDate: DateTime!
    $type: String!
    $recurring: String!
    $invited: [ID]
    $guests: [String]
    $meeting: ID
  ) {
    setEvent(
      id: $id
      title: $title
      description: $description
      startDate: $startDate
      endDate: $endDate
      type: $type
      recurring: $recurring
      invited: $invited
      guests: $guests
      meeting: $meeting
    ) {
      ...eventData
    }
  }
  ${eventData}
`;

export const EDI_EVENT = gql`
  mutation ediEvent(
    $id: ID!
    $title: String
    $description: String
    $startDate: DateTime
    $endDate: DateTime
    $type: String
    $recurring: String
    $invited: [ID]
    $accepted: [ID]
    $rejected: [ID]
    $guests: [String]
    $meeting: ID
  ) {
    ediEvent(
      id: $id
      title: $title
      description: $description
      startDate: $startDate
      endDate: $endDate
      type: $type
      recurring: $recurring
      invited: $invited
      accepted: $accepted
      rejected: $rejected
      guests: $guests
      meeting: $meeting
    ) {
      ...eventData
    }
  }
  ${eventData}
`;

export const DEL_EVENT = gql`
  mutation DelEvent($id: ID!) {
    delEvent(id: $id) {
      id
    }
  }
`;

export const SUB_EVENT = gql`
  subscription SubEvent {
    subEvent {
      ...eventData
    }
  }
  ${eventData}
`;

export const GET_EVENTS_TASKS = gql`
  query GetEventsTasks {
    getEventsTasks {
      title
      description
      start
      end
      location
      calendar
      project {
        id
      }
    }
  }
`;

export const GET_EVENTS_CALENDAR = gql`
  query GetEventsCalendar {
    getEventsCalendar {
      title
      description
      start
      end
      location
      calendar
    }
  }
`;
