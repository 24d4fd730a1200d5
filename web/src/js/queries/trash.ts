import { gql } from '@apollo/client';
import { deletedItemData } from './fragments';

export const GET_DELETED_ITEMS = gql`
  query GetDeletedItems {
    getDeletedItems {
      ...deletedItemData
    }
  }
  ${deletedItemData}
`;

export const RESTORE_DELETED_ITEM = gql`
  mutation RestoreDeletedItem($id: ID!, $type: String!) {
    restoreDeletedItem(id: $id, type: $type) {
      ...deletedItemData
    }
  }
  ${deletedItemData}
`;

export const PURGE_DELETED_ITEM = gql`
  mutation PurgeDeletedItem($id: ID!, $type: String!) {
    purgeDeletedItem(id: $id, type: $type) {
      id
    }
  }
`;

export const GET_REPORT = gql`
  query GetReport($projects: [ID], $startdate: String, $enddate: String) {
    getReport(projects: $projects, startdate: $startdate, enddate: $enddate) {
      teamTasks {
        id
        author {
          id
        }
        users {
          id
        }
        deadline
        createdAt
        updatedAt
        stateProject {
          id
          position
          icon
          value
        }
      }
    }
  }
`;
