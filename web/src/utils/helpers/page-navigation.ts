// Full page loads go through here, so that tests can watch them (jsdom cannot navigate).
export const pageNavigation = {
  load(url: string): void {
    window.location.assign(url);
  },
  reload(): void {
    window.location.reload();
  },
};
