import { gql } from '@apollo/client';

export const GET_GITHUB_INSTALLATIONS = gql`
  query GetGithubInstallations {
    getGithubInstallations {
      id
      accountLogin
      targetType
      syncPrStatus
      autoLinkByTaskId
      createTasksFromIssues
      issuesProjectId
      repositories {
        id
        fullName
        htmlUrl
        project {
          id
          name
        }
      }
    }
  }
`;

export const UPDATE_GITHUB_SYNC_SETTINGS = gql`
  mutation UpdateGithubInstallationSettings(
    $installationId: Int!
    $syncPrStatus: Boolean
    $autoLinkByTaskId: Boolean
    $createTasksFromIssues: Boolean
    $issuesProjectId: ID
  ) {
    updateGithubInstallationSettings(
      installationId: $installationId
      syncPrStatus: $syncPrStatus
      autoLinkByTaskId: $autoLinkByTaskId
      createTasksFromIssues: $createTasksFromIssues
      issuesProjectId: $issuesProjectId
    ) {
      id
      syncPrStatus
      autoLinkByTaskId
      createTasksFromIssues
      issuesProjectId
    }
  }
`;

export const DISCONNECT_GITHUB_INSTALLATION = gql`
  mutation DisconnectGithubInstallation($installationId: Int!) {
    disconnectGithubInstallation(installationId: $installationId) {
      id
    }
  }
`;

export const SUB_GITHUB_INSTALLATION = gql`
  subscription SubGithubInstallation {
    subGithubInstallation {
      id
      installationId
      accountLogin
      accountId
      targetType
      syncPrStatus
      autoLinkByTaskId
      createTasksFromIssues
      issuesProjectId
      repositories {
        id
        fullName
        htmlUrl
        project {
          id
          name
        }
      }
      createdAt
      updatedAt
    }
  }
`;
