import type { ReactNode } from 'react';
import type { ButtonVariant } from '../../components/Button';
import type { DialogOverlayVariant } from '../../components/Dialog';

export interface DialogValues {
  primaryValue: string;
  secondaryValue: string;
}

/** One request for the application-wide prompt or confirmation. */
export interface DialogParams {
  /** "creation" makes a one-line prompt; anything else, or nothing, a confirmation. */
  variant?: 'creation' | 'basic' | (string & {});
  theme?: DialogOverlayVariant;
  title: ReactNode;
  body?: ReactNode;
  image?: ReactNode;
  imageHeader?: ReactNode;
  description?: string;
  primaryInput?: string;
  secondaryInput?: string;
  initialValue?: string;
  primaryButton: { text: string; variant?: ButtonVariant; onClick: (values: DialogValues) => void };
  secondaryButton?: { text: string; variant?: ButtonVariant; onClick: () => void };
}
