import { gql } from '@apollo/client';
import { taskListData, trackingTimeData } from './fragments';

export const GET_TASKS = gql`
  query GetTasksNew(
    $project: ID
    $stateProject: ID
    $assignees: [ID]
    $duedate: String
    $first: Int
    $skip: Int
    $sort: String
    $sortDirection: String
    $name: String
    $parentTask: ID
  ) {
    getTasksNew(
      project: $project
      stateProject: $stateProject
      assignees: $assignees
      duedate: $duedate
      first: $first
      skip: $skip
      sort: $sort
      sortDirection: $sortDirection
      name: $name
      parentTask: $parentTask
    ) {
      ...taskListData
    }
  }
  ${taskListData}
`;

export const GET_TASKS_CHAT = gql`
  query GetTasksChat {
    getTasksNew(onlyChat: true) {
      id
      name
      cover
      color
      unread
      updated
      lastMessage
      createdAt
      stateProject {
        icon
      }
      project {
        id
      }
    }
  }
`;

export const GET_TASK = gql`
  query GetTask($id: ID!) {
    getTask(id: $id) {
      ...taskListData
      preview
      description
      cover
      logo
      length {
        weeks
        days
        hours
        minutes
      }
      githubLinks {
        id
        type
        githubId
        number
        title
        url
        branch
        state
        metadata
        createdAt
      }
      trackingTimes {
        ...trackingTimeData
      }
    }
  }
  ${taskListData}
  ${trackingTimeData}
`;

export const SET_TASK = gql`
  mutation SetTask(
    $id: ID
    $isTemplate: Boolean
    $stateProject: ID
    $name: String!
    $collabState: Uint8Array
    $project: ID
    $color: String
    $sprint: ID
    $users: [ID!]
    $logo: String
    $cover: String
    $length: LengthInput
    $files: [ID]
    $deadline: DateTime
    $priority: Int
    $tags: [ID]
    $parentTask: ID
    $positionSection: Float
    $positionAsignee: Float
    $positionDuedate: Float
    $recurrentFrequency: String
    $recurrentAmount: Int
  ) {
    setTask(
      id: $id
      isTemplate: $isTemplate
      stateProject: $stateProject
      name: $name
      collabState: $collabState
      project: $project
      color: $color
      sprint: $sprint
      users: $users
      logo: $logo
      cover: $cover
      length: $length
      files: $files
      deadline: $deadline
      priority: $priority
      tags: $tags
      parentTask: $parentTask
      positionSection: $positionSection
      positionAsignee: $positionAsignee
      positionDuedate: $positionDuedate
      recurrentFrequency: $recurrentFrequency
      recurrentAmount: $recurrentAmount
    ) {
      ...taskListData
    }
  }
  ${taskListData}
`;

export const EDI_TASK = gql`
  mutation EdiTask(
    $id: ID!
    $stateProject: ID
    $name: String
    $color: String
    $project: ID
    $newproject: ID
    $users: [ID]
    $logo: String
    $cover: String
    $length: LengthInput
    $deadline: DateTime
    $priority: Int
    $positionSection: Float
    $positionAsignee: Float
    $positionDuedate: Float
    $files: [ID]
    $tags: [ID]
    $sprint: ID
    $parentTask: ID
    $recurrentFrequency: String
    $recurrentAmount: Int
  ) {
    ediTask(
      id: $id
      stateProject: $stateProject
      name: $name
      color: $color
      project: $project
      newproject: $newproject
      users: $users
      logo: $logo
      cover: $cover
      length: $length
      deadline: $deadline
      priority: $priority
      positionSection: $positionSection
      positionAsignee: $positionAsignee
      positionDuedate: $positionDuedate
      files: $files
      tags: $tags
      sprint: $sprint
      parentTask: $parentTask
      recurrentFrequency: $recurrentFrequency
      recurrentAmount: $recurrentAmount
    ) {
      ...taskListData
    }
  }
  ${taskListData}
`;

export const DUPLICATE_TASK = gql`
  mutation DuplicateTask($id: ID, $task: ID!) {
    duplicateTask(id: $id, task: $task) {
      ...taskListData
    }
  }
  ${taskListData}
`;

export const DEL_TASK = gql`
  mutation DelTask($task: ID!, $delSubtasks: Boolean) {
    delTask(task: $task, delSubtasks: $delSubtasks) {
      id
    }
  }
`;

export const FOLLOW_TASK = gql`
  mutation FollowTask($task: ID!) {
    followTask(task: $task) {
      ...taskListData
    }
  }
  ${taskListData}
`;

export const UNFOLLOW_TASK = gql`
  mutation UnfollowTask($task: ID!) {
    unfollowTask(task: $task) {
      ...taskListData
    }
  }
  ${taskListData}
`;

export const UPDATE_SUBTASK_POSITION = gql`
  mutation UpdateSubtaskPosition($task: ID!, $position: Float!) {
    updateSubtaskPosition(task: $task, position: $position)
  }
`;

export const ADD_TIME_ENTRY = gql`
  mutation AddTimeEntry(
    $task: ID!
    $duration: Int!
    $description: String
    $startTime: DateTime!
    $id: ID!
  ) {
    addTimeEntry(
      task: $task
      duration: $duration
      description: $description
      startTime: $startTime
      id: $id
    ) {
      ...trackingTimeData
    }
  }
  ${trackingTimeData}
`;

export const REMOVE_TIME_ENTRY = gql`
  mutation RemoveTimeEntry($id: ID!) {
    removeTimeEntry(id: $id) {
      id
    }
  }
`;

export const LINK_GITHUB_PR = gql`
  mutation LinkGithubPR($taskId: ID!, $prUrl: String!) {
    linkGithubPR(taskId: $taskId, prUrl: $prUrl) {
      id
      type
      githubId
      number
      title
      url
      branch
      state
      metadata
      createdAt
    }
  }
`;

export const LINK_TASK_RESOURCE = gql`
  mutation LinkTaskResource($taskId: ID!, $url: String!) {
    linkTaskResource(taskId: $taskId, url: $url) {
      id
      type
      githubId
      number
      title
      url
      branch
      state
      metadata
      createdAt
    }
  }
`;

export const UNLINK_TASK_RESOURCE = gql`
  mutation UnlinkTaskResource($taskId: ID!, $resourceId: ID!) {
    unlinkTaskResource(taskId: $taskId, resourceId: $resourceId)
  }
`;

export const SUB_TASK = gql`
  subscription SubTask($team: ID!) {
    subTask(team: $team) {
      ...taskListData
    }
  }
  ${taskListData}
`;
