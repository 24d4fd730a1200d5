// The signed-out pages, for the route table.
export { Signin } from './Signin';
export { SignupUser } from './SignupUser';
export { SignupInvite } from './SignupInvite';
export { SignupFinish } from './SignupFinish';
export { VerifyEmail } from './VerifyEmail';
export { ForgotPassword } from './ForgotPassword';
export { UpdatePassword } from './UpdatePassword';
export { Redirect } from './Redirect';
