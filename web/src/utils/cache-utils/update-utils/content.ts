import type { Project, Tag, WallType, File, FolderType } from '../../../js/types';
import { dropEntity, idOf, inBatch, isRemovalSignal, resolveCache, writeEntity } from '../entity';
import type { CacheOrClient, Payload, RefTypes } from '../entity';
import {
  forEachVariant,
  hasArg,
  reconcileList,
  removeFromList,
  replaceInList,
  storedId,
} from '../variants';
import type { VariantArgs } from '../variants';

/** The removal path shared by the writers: out of every list of the field, entry dropped. */
function removeEverywhere(c: CacheOrClient, fieldName: string, typename: string, id: string): void {
  const cache = resolveCache(c);
  forEachVariant(cache, fieldName, ({ value }) => removeFromList(value, id));
  dropEntity(cache, `${typename}:${id}`);
}

const SPACE_REF_TYPES: RefTypes = { users: 'User' };

/**
 * Spaces: every stored space list holds every written space; the space list of the sidebar
 * shows only those the user is a member of.
 */
export function updateSpaceCache(c: CacheOrClient, project: Payload<Project>): void {
  const id = idOf(project?.id);
  if (!id) return;
  const cache = resolveCache(c);
  const typename = project.__typename ?? 'Project';
  inBatch(cache, 'space', () => {
    if (isRemovalSignal(project)) {
      removeEverywhere(cache, 'getProjects', typename, id);
      return;
    }
    const ref = writeEntity(cache, typename, project, SPACE_REF_TYPES);
    if (!ref) return;
    // A present entry becomes a reference to the merged entry, not a copy of a partial payload.
    forEachVariant(cache, 'getProjects', ({ value }) =>
      reconcileList(value, ref, id, true, 'front'),
    );
  });
}

const FILE_REF_TYPES: RefTypes = {
  author: 'User',
  folder: 'Folder',
  project: 'Project',
  task: 'Task',
  privat: 'Privat',
  meetingroom: 'Meetingroom',
};

interface PlaceFacts {
  folder?: string | null;
  task?: string | null;
  privat?: string | null;
  project?: string | null;
}

/** Whether a file belongs in a stored `getFiles` variant, by the first place argument it has. */
export function fileInVariant(file: PlaceFacts, args: VariantArgs): boolean {
  if (hasArg(args, 'folder')) return file.folder === args.folder || file.task === args.folder;
  if (hasArg(args, 'task')) return file.task === args.task;
  if (hasArg(args, 'privat')) return file.privat === args.privat;
  if (hasArg(args, 'project')) {
    return file.project === args.project && !file.folder && !file.task && !file.privat;
  }
  return true;
}

export function updateFileCache(c: CacheOrClient, file: Payload<File>): void {
  const id = idOf(file?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'file', () => {
    if (isRemovalSignal(file)) {
      removeEverywhere(cache, 'getFiles', 'File', id);
      return;
    }
    const ref = writeEntity(cache, file.__typename ?? 'File', file, FILE_REF_TYPES);
    if (!ref) return;
    let facts: PlaceFacts | undefined;
    forEachVariant(cache, 'getFiles', ({ args, value, details }) => {
      facts ??= {
        folder: storedId(details.readField, ref, 'folder'),
        task: storedId(details.readField, ref, 'task'),
        privat: storedId(details.readField, ref, 'privat'),
        project: storedId(details.readField, ref, 'project'),
      };
      return reconcileList(value, ref, id, fileInVariant(facts, args), 'front');
    });
  });
}

const DOC_REF_TYPES: RefTypes = {
  folder: 'Folder',
  project: 'Project',
  author: 'User',
  task: 'Task',
};

export function docInVariant(doc: PlaceFacts, args: VariantArgs): boolean {
  if (hasArg(args, 'folder')) return doc.folder === args.folder;
  if (hasArg(args, 'project')) return doc.project === args.project && !doc.folder;
  return true;
}

export function updateDocCache(c: CacheOrClient, doc: Payload<WallType>): void {
  const id = idOf(doc?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'doc', () => {
    if (isRemovalSignal(doc)) {
      removeEverywhere(cache, 'getWalls', 'Wall', id);
      return;
    }
    const ref = writeEntity(cache, 'Wall', doc, DOC_REF_TYPES);
    if (!ref) return;
    let facts: PlaceFacts | undefined;
    forEachVariant(cache, 'getWalls', ({ args, value, details }) => {
      facts ??= {
        folder: storedId(details.readField, ref, 'folder'),
        project: storedId(details.readField, ref, 'project'),
      };
      return reconcileList(value, ref, id, docInVariant(facts, args), 'front');
    });
  });
}

const FOLDER_REF_TYPES: RefTypes = {
  upfolder: 'Folder',
  downfolders: 'Folder',
  project: 'Project',
  task: 'Task',
  author: 'User',
};

interface FolderFacts {
  type?: string | null;
  upfolder?: string | null;
  project?: string | null;
}

/**
 * Whether a folder belongs in a stored `getFolders` variant. A root list asked for with both
 * `folder: null` and a space holds only that space's root folders, not every space's.
 */
export function folderInVariant(folder: FolderFacts, args: VariantArgs): boolean {
  if (hasArg(args, 'type') && folder.type !== undefined && folder.type !== args.type) return false;
  const spaceDiffers =
    hasArg(args, 'project') && folder.project !== undefined && folder.project !== args.project;
  if ('folder' in args) {
    if (args.folder !== null && args.folder !== undefined) return folder.upfolder === args.folder;
    return !folder.upfolder && !spaceDiffers;
  }
  if (hasArg(args, 'project')) return !spaceDiffers && !folder.upfolder;
  return true;
}

export function updateFolderCache(c: CacheOrClient, folder: Payload<FolderType>): void {
  const id = idOf(folder?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'folder', () => {
    if (isRemovalSignal(folder)) {
      removeEverywhere(cache, 'getFolders', 'Folder', id);
      return;
    }
    const ref = writeEntity(cache, 'Folder', folder, FOLDER_REF_TYPES);
    if (!ref) return;
    let facts: FolderFacts | undefined;
    forEachVariant(cache, 'getFolders', ({ args, value, details }) => {
      const type = details.readField<unknown>('type', ref);
      facts ??= {
        type: typeof type === 'string' ? type : type === null ? null : undefined,
        upfolder: storedId(details.readField, ref, 'upfolder'),
        project: storedId(details.readField, ref, 'project'),
      };
      return reconcileList(value, ref, id, folderInVariant(facts, args), 'end');
    });
  });
}

/** Tags and lists: written, and kept where already listed; new ones come with `SET_TAG`. */
export function updateTagCache(c: CacheOrClient, tag: Payload<Tag>): void {
  const id = idOf(tag?.id);
  if (!id) return;
  const cache = resolveCache(c);
  inBatch(cache, 'tag', () => {
    const ref = writeEntity(cache, 'Tag', tag, { project: 'Project', tasks: 'Task' });
    if (!ref) return;
    forEachVariant(cache, 'getTags', ({ value }) => replaceInList(value, ref, id));
  });
}
