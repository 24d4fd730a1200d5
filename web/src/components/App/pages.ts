import { lazy } from 'react';
import { lazyWithRetry } from '../../utils/startup/chunk-recovery';

// Every page is a chunk of its own, loaded the first time its route is shown.
export const Signin = lazy(lazyWithRetry(() => import('../auth/Signin')));
export const ForgotPassword = lazy(lazyWithRetry(() => import('../auth/ForgotPassword')));
export const UpdatePassword = lazy(lazyWithRetry(() => import('../auth/UpdatePassword')));
export const SignupFinish = lazy(lazyWithRetry(() => import('../auth/SignupFinish')));
export const VerifyEmail = lazy(lazyWithRetry(() => import('../auth/VerifyEmail')));
export const SignupInvite = lazy(lazyWithRetry(() => import('../auth/SignupInvite')));
export const SignupUser = lazy(lazyWithRetry(() => import('../auth/SignupUser')));
export const Redirect = lazy(lazyWithRetry(() => import('../auth/Redirect')));
export const MeetingRoom = lazy(
  lazyWithRetry(() => import('../Dashboard/Layout/Meetings/room/MeetingRoom')),
);
export const ShareMedia = lazy(lazyWithRetry(() => import('../share/ShareMedia')));
export const ShareDoc = lazy(lazyWithRetry(() => import('../share/ShareDoc')));
export const DocEditorPage = lazy(lazyWithRetry(() => import('../DocEditor/DocEditorPage')));

/** The dashboard's code; start-up loads it ahead of the route that shows it. */
export const importDashboard = () => import('../Dashboard/Dashboard');
export const Dashboard = lazy(lazyWithRetry(importDashboard));
