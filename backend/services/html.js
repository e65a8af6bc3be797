// The one look of all stand-in pages.

const style = `
  body { margin: 0; padding: 24px 16px; background: #f6f3fa; color: #2b2333; font: 16px/1.5 Roboto, sans-serif }
  main { max-width: 420px; margin: auto; padding: 24px; background: white; border-radius: 16px }
  h1 { margin-top: 0; color: #5b2c91; font-size: 24px }
  .amount { margin: 16px 0; font-size: 40px; font-weight: bold }
  button, textarea { box-sizing: border-box; width: 100%; margin-top: 12px; padding: 12px; font: inherit }
  button { border: 0; border-radius: 24px; background: #f47b20; color: white; font-weight: bold }
  button.quiet { background: #ece6f4; color: #5b2c91 }
  footer { margin-top: 24px; color: #8a8294; font-size: 12px }`;

export function escapeHtml(text) {
  return String(text).replace(/[&<>"']/g, (character) => `&#${character.charCodeAt(0)};`);
}

/** `title` is text and `content` is markup. */
export function page(title, content) {
  return `<!doctype html>
<html lang="pl">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>${escapeHtml(title)}</title>
<style>${style}</style>
<main><h1>${escapeHtml(title)}</h1>${content}<footer>Strona pokazowa lokalnego serwera Fuvo food.</footer></main>
</html>`;
}
