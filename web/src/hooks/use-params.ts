import { useParams as useRouterParams } from 'react-router';

/** The current route's parameters; `project` is left out for the all-spaces view "overview". */
export function useParams(): Record<string, string | undefined> {
  const params = useRouterParams();
  if (params.project !== 'overview') return params;
  const rest = { ...params };
  delete rest.project;
  return rest;
}
