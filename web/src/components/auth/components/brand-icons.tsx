// The multicolour drawings the sign-in pages need (product mark, Google, Apple), in the
// icon set's form; they move into the kit's icon set when it has them.
import type { IconSvgProps } from '../../../prismel/components/Icons';

function svgProps(props: IconSvgProps) {
  const { alternateColor, specificColor, filled, ...svg } = props;
  void alternateColor;
  void filled;
  return { svg, specificColor };
}

export function hvMuLogo(props: IconSvgProps) {
  const { svg } = svgProps(props);
  return (
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 32 32" aria-hidden {...svg}>
      <rect width="32" height="32" rx="8" fill="#47A1ED" />
      <path d="M9 8h3.5v6.2h7V8H23v16h-3.5v-6.6h-7V24H9z" fill="#fff" />
    </svg>
  );
}

export function hvMuGoogle(props: IconSvgProps) {
  const { svg } = svgProps(props);
  return (
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" aria-hidden {...svg}>
      <path
        fill="#4285F4"
        d="M23.5 12.3c0-.8-.1-1.6-.2-2.3H12v4.4h6.5a5.6 5.6 0 0 1-2.4 3.6v3h3.9c2.2-2 3.5-5 3.5-8.7Z"
      />
      <path
        fill="#34A853"
        d="M12 24c3.2 0 6-1.1 8-2.9l-3.9-3c-1.1.7-2.5 1.2-4.1 1.2-3.1 0-5.8-2.1-6.7-5H1.3v3.1A12 12 0 0 0 12 24Z"
      />
      <path fill="#FBBC05" d="M5.3 14.3a7.2 7.2 0 0 1 0-4.6V6.6h-4a12 12 0 0 0 0 10.8l4-3.1Z" />
      <path
        fill="#EA4335"
        d="M12 4.8c1.8 0 3.4.6 4.6 1.8l3.4-3.4A12 12 0 0 0 1.3 6.6l4 3.1c.9-2.9 3.6-4.9 6.7-4.9Z"
      />
    </svg>
  );
}

export function hvMuApple(props: IconSvgProps) {
  const { svg, specificColor } = svgProps(props);
  return (
    <svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" aria-hidden {...svg}>
      <path
        fill={specificColor ?? 'currentColor'}
        d="M16.4 12.6c0-2.5 2-3.7 2.1-3.8a4.6 4.6 0 0 0-3.6-2c-1.5-.2-3 .9-3.8.9-.8 0-2-.9-3.3-.9A4.9 4.9 0 0 0 3.7 9.4c-1.8 3.1-.5 7.7 1.3 10.2.8 1.2 1.8 2.6 3.1 2.5 1.3-.1 1.7-.8 3.3-.8 1.5 0 1.9.8 3.3.8 1.4 0 2.2-1.2 3-2.5a10 10 0 0 0 1.4-2.8 4.4 4.4 0 0 1-2.7-4.2ZM14 5.2A4.4 4.4 0 0 0 15 2a4.5 4.5 0 0 0-3 1.5 4.2 4.2 0 0 0-1 3.1c1.1.1 2.3-.6 3-1.4Z"
      />
    </svg>
  );
}
