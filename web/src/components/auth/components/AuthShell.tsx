import type { ReactNode } from 'react';
import { Icon } from '../../../prismel/components/Icons';
import { cn } from '../../../prismel/utils/cn';
import { authSettings } from '../../../utils/startup/config';
import { hvMuLogo } from '../../../prismel/components/Icons';

export function AuthLayout({ children, className }: { children?: ReactNode; className?: string }) {
  return (
    <div className={cn('flex min-h-screen w-full flex-row bg-primary text-primaryText', className)}>
      {children}
    </div>
  );
}

export function AuthLeftPanel({
  children,
  background = '/images/background/Halvenrod21x.png',
}: {
  children?: ReactNode;
  background?: string;
}) {
  return (
    <aside
      className="relative hidden min-h-screen w-1/2 items-center justify-center overflow-hidden bg-cover bg-center lg:flex"
      style={{ backgroundImage: `url(${background})` }}
    >
      <div className="absolute inset-0 bg-black/60" aria-hidden />
      <div className="relative z-10 flex max-w-md flex-col items-center gap-4 px-8 text-center text-white">
        {children}
      </div>
    </aside>
  );
}

export function AuthRightPanel({
  children,
  showLogo = true,
  topRight,
}: {
  children?: ReactNode;
  showLogo?: boolean;
  topRight?: ReactNode;
}) {
  return (
    <main className="relative flex min-h-screen w-full flex-col lg:w-1/2">
      <div className="flex h-16 items-center justify-between px-6">
        {showLogo ? <Icon icon={hvMuLogo} size="2xlarge" aria-label="Halvenrod" /> : <span />}
        {topRight}
      </div>
      <div className="flex flex-1 items-center justify-center px-6 pb-16">{children}</div>
    </main>
  );
}

export function AuthFormContainer({
  children,
  className,
}: {
  children?: ReactNode;
  className?: string;
}) {
  return (
    <div className={cn('flex w-full max-w-[384px] flex-col items-center gap-3', className)}>
      {children}
    </div>
  );
}

/** The fields of a flow: their own buttons submit it, so the browser never posts the form. */
export function AuthForm({ children }: { children?: ReactNode }) {
  return (
    <form
      className="flex w-full flex-col gap-1"
      noValidate
      onSubmit={(event) => event.preventDefault()}
    >
      {children}
    </form>
  );
}

export function AuthDivider({ text = 'Or' }: { text?: string }) {
  return (
    <div className="my-2 flex w-full items-center gap-3" role="separator">
      <span className="h-px flex-1 bg-primaryBorder" />
      <span className="text-xs font-medium text-secondaryText uppercase">{text}</span>
      <span className="h-px flex-1 bg-primaryBorder" />
    </div>
  );
}

export function TermsAndPrivacy({ lead }: { lead: string }) {
  return (
    <p className="mt-2 text-center text-xs text-secondaryText">
      {lead}{' '}
      <a
        className="text-blue hover:underline"
        href={authSettings.termsUrl}
        target="_blank"
        rel="noreferrer"
      >
        Terms of Service
      </a>
      {', '}
      <a
        className="text-blue hover:underline"
        href={authSettings.privacyUrl}
        target="_blank"
        rel="noreferrer"
      >
        Privacy Policy
      </a>
      {' and to receive emails for marketing from Halvenrod.'}
    </p>
  );
}

export function Illustration({ src, className }: { src: string; className?: string }) {
  return <img src={src} alt="" className={cn('max-h-64 w-auto', className)} />;
}

/** Heading and text of the left panel and of the form's states. */
export function AuthHeading({ children }: { children: ReactNode }) {
  return <h1 className="text-center text-2xl font-bold">{children}</h1>;
}

export function AuthText({ children, className }: { children: ReactNode; className?: string }) {
  return <p className={cn('text-center text-sm text-secondaryText', className)}>{children}</p>;
}

/**
 * The split page of every signed-out flow: the picture panel on the left (from large
 * screens up) and the form column on the right.
 */
export function AuthPage({ panelImage, children }: { panelImage: string; children?: ReactNode }) {
  return (
    <AuthLayout>
      <AuthLeftPanel>
        <Illustration src={panelImage} />
        <AuthHeading>Halvenrod</AuthHeading>
      </AuthLeftPanel>
      <AuthRightPanel>
        <AuthFormContainer>{children}</AuthFormContainer>
      </AuthRightPanel>
    </AuthLayout>
  );
}
