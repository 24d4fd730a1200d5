// The product-analytics vocabulary of the sign-in, session, profile, space, team, search, task and board events.
export const EventNames = {
  AUTH_SIGNUP_STARTED: 'auth_signup_started',
  AUTH_SIGNUP_COMPLETED: 'auth_signup_completed',
  AUTH_LOGIN_ATTEMPTED: 'auth_login_attempted',
  AUTH_LOGIN_SUCCESSFUL: 'auth_login_successful',
  AUTH_LOGOUT: 'auth_logout',
  AUTH_PASSWORD_RESET_REQUESTED: 'auth_password_reset_requested',
  AUTH_PASSWORD_UPDATED: 'auth_password_updated',
  USER_DEVICE_TOKEN_UPDATED: 'user_device_token_updated',
  USER_PROFILE_UPDATED: 'user_profile_updated',
  SPACE_CREATED: 'space_created',
  SPACE_UPDATED: 'space_updated',
  SPACE_DELETED: 'space_deleted',
  TEAM_CREATED: 'team_created',
  TEAM_UPDATED: 'team_updated',
  TEAM_LEFT: 'team_left',
  TEAM_USER_ADDED: 'team_user_added',
  SEARCH_RESULTS: 'search_results',
  TASK_CREATED: 'task_created',
  TASK_UPDATED: 'task_updated',
  TASK_DELETED: 'task_deleted',
  TASK_TIMER_OPENED: 'task_timer_opened',
  TASK_TIMER_STARTED: 'task_timer_started',
  TASK_TIMER_MANUAL_ENTRY_ADDED: 'task_timer_manual_entry_added',
  UI_COLUMN_VISIBILITY_TOGGLED: 'ui_column_visibility_toggled',
} as const;

export type EventName = (typeof EventNames)[keyof typeof EventNames];
