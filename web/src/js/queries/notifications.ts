import { gql } from '@apollo/client';
import { notificationData } from './fragments';

export const GET_NOTIFICATIONS = gql`
  query GetNotifications($project: ID, $first: Int, $after: Int) {
    getNotifications(project: $project, first: $first, after: $after) {
      ...notificationData
    }
  }
  ${notificationData}
`;

export const SUB_NOTIFICATION = gql`
  subscription SubNotification {
    subNotification {
      ...notificationData
    }
  }
  ${notificationData}
`;

export const READ_NOTIFICATION = gql`
  mutation ReadNotifications {
    readNotifications
  }
`;

export const MARK_NOTIFICATION = gql`
  mutation MarkNotification($notification: ID) {
    markNotification(notification: $notification) {
      ...notificationData
    }
  }
  ${notificationData}
`;
