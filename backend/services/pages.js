// The web pages that the app opens: terms, privacy, surveys, the support chat and maps.

import express from 'express';
import { escapeHtml, page } from './html.js';

const articles = {
  '/terms': [
    'Regulamin',
    'Fuvo food przekazuje Twoje zamówienie do wybranego lokalu, który je przygotowuje i za nie odpowiada.',
    'Płacisz dokładnie tyle, ile pokazuje podsumowanie zamówienia.',
  ],
  '/privacy': [
    'Polityka prywatności',
    'Adres i numer telefonu służą wyłącznie do realizacji zamówień.',
    'Swoje dane usuniesz, wycofując zgodę na regulamin w ustawieniach konta.',
  ],
  '/about': [
    'Jak działa Fuvo food?',
    'Podaj adres, wybierz lokal z okolicy i zamów z dostawą albo z odbiorem osobistym.',
    'Za każde wydane 10 zł dostajesz punkt, a punkty wymieniasz na nagrody.',
  ],
  '/partner': ['Kino Pod Chmurką', 'Pokaż kod z aplikacji w kasie i wybierz dowolny seans.'],
};

const forms = {
  '/suggestions': 'Co możemy ulepszyć?',
  '/feedback': 'Co poszło nie tak?',
  '/chat': 'Napisz do nas',
};
const form = '<form method="post"><textarea name="text" rows="6" required></textarea><button>Wyślij</button></form>';

/** What a visitor writes into a form lands in `outbox`. */
export function pagesRouter(outbox) {
  const router = express.Router();
  for (const [path, [title, ...paragraphs]] of Object.entries(articles)) {
    router.get(path, (_, response) => response.send(page(title, paragraphs.map((text) => `<p>${text}</p>`).join(''))));
  }
  for (const [path, title] of Object.entries(forms)) {
    router.get(path, (_, response) => response.send(page(title, form)));
    router.post(path, express.urlencoded(), ({ body }, response) => {
      outbox.sendMail({ to: 'pomoc@fuvo.test', subject: title, text: body?.text ?? '' });
      response.send(page('Dziękujemy!', '<p>Twoja wiadomość została zapisana.</p>'));
    });
  }
  router.get('/maps/*place', ({ params }, response) => {
    response.send(page('Mapa', `<p>${escapeHtml(params.place.at(-1).replaceAll('+', ' '))}</p>`));
  });
  return router;
}
