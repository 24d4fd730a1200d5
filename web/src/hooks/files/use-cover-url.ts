import { useQuery } from '@apollo/client';
import { SIGNED_DOWNLOAD_PUBLIC_URL_QUERY } from '../../js/queries/files';
import { buildConfig } from '../../utils/startup/config';

export interface CoverUrl {
  /** The address to show, or null when there is none (yet). */
  url: string | null;
  loading: boolean;
}

const FILE_COVER_PREFIX = 'halvenrod-file:';

// The file id of a cover that names an uploaded file; null for any other cover.
function parseFileCoverId(cover: string | null | undefined): string | null {
  if (!cover?.startsWith(FILE_COVER_PREFIX)) return null;
  const id = cover.slice(FILE_COVER_PREFIX.length).trim();
  return id || null;
}

// An absolute address as it is; a stored path under the content-delivery base.
function publicAddress(value: string, base: string): string {
  if (/^https?:\/\//i.test(value) || !base) return value;
  return `${base.replace(/\/+$/, '')}/${value.replace(/^\/+/, '')}`;
}

/**
 * The address of a stored cover for the signed-in application. An uploaded file is signed
 * by its id; any other value is an address or a stored path. The signer for shared
 * documents is not used: it would answer nothing for private uploads.
 */
export function useCoverUrl(cover: string | null | undefined): CoverUrl {
  const value = cover?.trim() ?? '';
  const isFile = value.startsWith(FILE_COVER_PREFIX);
  const fileId = parseFileCoverId(value);
  // A new cover value is new variables: an answer for an earlier value never shows.
  const { data, loading } = useQuery<{ signedDownloadPublicURL: string | null }>(
    SIGNED_DOWNLOAD_PUBLIC_URL_QUERY,
    { variables: { file: fileId }, skip: !fileId, fetchPolicy: 'no-cache' },
  );
  if (!value) return { url: null, loading: false };
  if (!isFile)
    return { url: publicAddress(value, buildConfig.contentDeliveryBase), loading: false };
  if (!fileId) return { url: null, loading: false };
  return { url: loading ? null : data?.signedDownloadPublicURL || null, loading };
}
