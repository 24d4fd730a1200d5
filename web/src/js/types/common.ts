/** An identifier: 24 hex digits from the service, or a client-made "temp-…" or cuid id. */
export type ID = string;

/** An ISO-8601 time as it travels on the wire. */
export type IsoDateTime = string;

/** A date field: the wire's ISO-8601 text, or a `Date` once a client step converted it. */
export type DateValue = IsoDateTime | Date;

/** One of the ten interface languages. */
export type LanguageCode = 'en' | 'es' | 'fr' | 'it' | 'pt' | 'de' | 'vi' | 'ja' | 'ko' | 'cs';

/** An entity given only by its id, as nested entities mostly travel. */
export interface ThinRef {
  id: ID;
  __typename?: string;
}

/** Free JSON as the service stores it. */
export type JsonValue =
  string | number | boolean | null | JsonValue[] | { [key: string]: JsonValue };
