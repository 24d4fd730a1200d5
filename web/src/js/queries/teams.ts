import { gql } from '@apollo/client';
import { teamData } from './fragments';

export const GET_TEAM = gql`
  query GetTeam {
    getTeam {
      ...teamData
    }
  }
  ${teamData}
`;

export const GET_TEAMS = gql`
  query GetTeams {
    getTeams {
      ...teamData
    }
  }
  ${teamData}
`;

export const SET_TEAM = gql`
  mutation SetTeam($name: String, $logo: String) {
    setTeam(name: $name, logo: $logo) {
      ...teamData
    }
  }
  ${teamData}
`;

export const UPDATE_TEAM = gql`
  mutation UpdateTeam(
    $team: ID!
    $logo: String
    $url: String
    $user: ID
    $kick: ID
    $name: String
    $type: String
    $ambientAnswers: Boolean
    $brainMention: Boolean
    $reportsAi: Boolean
    $meetingAssistant: Boolean
  ) {
    updateTeam(
      team: $team
      logo: $logo
      url: $url
      user: $user
      kick: $kick
      name: $name
      type: $type
      ambientAnswers: $ambientAnswers
      brainMention: $brainMention
      reportsAi: $reportsAi
      meetingAssistant: $meetingAssistant
    ) {
      ...teamData
    }
  }
  ${teamData}
`;

export const ADD_USER_TEAM = gql`
  mutation AddUserTeam($text: String, $email: String, $id: ID, $type: String) {
    addUserTeam(text: $text, email: $email, id: $id, type: $type) {
      ...teamData
    }
  }
  ${teamData}
`;

export const REMOVE_USER_TEAM = gql`
  mutation RemoveUserTeam($user: ID!, $team: ID!) {
    removeUserTeam(user: $user, team: $team) {
      ...teamData
    }
  }
  ${teamData}
`;

export const LEAVE_TEAM = gql`
  mutation LeaveTeam($team: ID!) {
    leaveTeam(team: $team) {
      ...teamData
    }
  }
  ${teamData}
`;

export const CONFIGURE_WORKSPACE = gql`
  mutation ConfigureWorkspace($team: ID!, $onboarding: TeamOnboardingInput!) {
    configureWorkspace(team: $team, onboarding: $onboarding) {
      ...teamData
    }
  }
  ${teamData}
`;

export const GET_TEAM_DATA = gql`
  query GetTeamData($file: ID, $doc: ID, $meetingroom: ID) {
    getTeamData(file: $file, doc: $doc, meetingroom: $meetingroom) {
      logo
      name
    }
  }
`;

export const SUB_TEAM = gql`
  subscription SubTeam($user: ID!) {
    subTeam(user: $user) {
      ...teamData
    }
  }
  ${teamData}
`;
