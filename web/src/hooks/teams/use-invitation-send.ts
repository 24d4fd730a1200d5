import { useApolloClient } from '@apollo/client';
import { useCallback, useState } from 'react';
import { GET_USERS } from '../../js/queries';
import type { ID } from '../../js/types';
import { useSpaceUpdate } from '../spaces/use-space-update';
import { useTeamUserAdd } from './use-team-user-add';

export type InvitationSend =
  | { kind: 'space'; id: ID; users: ID[]; newusers: { email: string }[] }
  | { kind: 'team'; emails: string[] };

export interface InvitationOutcome {
  /** True once the service has taken every invitation. */
  done: boolean;
  /** The team addresses the service took, also when a later one was refused. */
  invited: string[];
}

export interface InvitationSendState {
  /**
   * Sends the invitations. A space's members and addresses go in one update; team addresses
   * go one after another and stop at the first refusal, the earlier ones staying invited.
   */
  send: (request: InvitationSend) => Promise<InvitationOutcome>;
  sending: boolean;
}

export function useInvitationSend(): InvitationSendState {
  const client = useApolloClient();
  const { ediProject } = useSpaceUpdate();
  const { addUserTeam } = useTeamUserAdd();
  const [sending, setSending] = useState(false);
  const send = useCallback(
    async (request: InvitationSend): Promise<InvitationOutcome> => {
      setSending(true);
      try {
        if (request.kind === 'team') {
          const invited: string[] = [];
          for (const email of request.emails) {
            if (!(await addUserTeam(email))) return { done: false, invited };
            invited.push(email);
          }
          return { done: true, invited };
        }
        try {
          await ediProject({ id: request.id, users: request.users, newusers: request.newusers });
        } catch {
          return { done: false, invited: [] };
        }
        // New addresses join the directory, where the space's pending chips find their names.
        if (request.newusers.length)
          await client.refetchQueries({ include: [GET_USERS] }).catch(() => undefined);
        return { done: true, invited: [] };
      } finally {
        setSending(false);
      }
    },
    [addUserTeam, client, ediProject],
  );
  return { send, sending };
}
