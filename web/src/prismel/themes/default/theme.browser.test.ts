import { afterEach, describe, expect, it } from 'vitest';
import '../../index.css';
import { defaultTheme } from '.';

const root = document.documentElement;
const read = (variable: string) => getComputedStyle(root).getPropertyValue(variable).trim();

afterEach(() => {
  root.dataset.theme = 'light';
});

describe('the token style sheet in a browser', () => {
  it('switches every theme token with data-theme and leaves the brand colours alone', () => {
    const themed = [
      '--text-1',
      '--bg-1',
      '--bg-2-hover',
      '--border-primary',
      '--accent-primary',
      '--shadow-popup',
    ];
    const brand = ['--blue-rgb', '--blue', '--dark-1', '--overlay-dark', '--text-dark-secondary'];
    root.dataset.theme = 'light';
    const light = [...themed, ...brand].map(read);
    root.dataset.theme = 'dark';
    const dark = [...themed, ...brand].map(read);
    themed.forEach((variable, index) => expect(dark[index], variable).not.toBe(light[index]));
    brand.forEach((variable, index) => {
      const at = themed.length + index;
      expect(dark[at], variable).toBe(light[at]);
    });
    expect(read('--bg-1')).toBe('#0d1014');
  });

  it('generates the theme object’s names as working utilities', () => {
    root.dataset.theme = 'dark';
    const probe = document.createElement('div');
    probe.className = 'text-primaryText text-md rounded-modal shadow-popup z-dropdown bg-blue/50';
    document.body.append(probe);
    const style = getComputedStyle(probe);
    expect(style.color).toBe('rgba(255, 255, 255, 0.92)');
    expect(style.fontSize).toBe(defaultTheme.fontSize.md);
    expect(style.borderTopLeftRadius).toBe(defaultTheme.borderRadius.modal);
    expect(style.zIndex).toBe(defaultTheme.zIndex.dropdown);
    expect(style.boxShadow).not.toBe('none');
    // A brand colour takes an opacity: the triple at half strength.
    expect(style.backgroundColor).toMatch(
      /^(rgba\(15, 200, 239, 0\.5\)|color\(srgb 0\.0588 0\.784 0\.937 \/ 0\.5\)|oklab\(.* \/ 0\.5\))$/,
    );
    probe.remove();
  });
});
