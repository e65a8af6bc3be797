// The addresses that the search knows, and the app's list of cities.

const table = {
  Kraków: [
    ['Długa', '5', '31-147', 50.0672, 19.9385],
    ['Długa', '17', '31-147', 50.0684, 19.9376],
    ['Długa', '48', '31-146', 50.0709, 19.9361],
    ['Floriańska', '3', '31-019', 50.0624, 19.9396],
    ['Floriańska', '32', '31-021', 50.0639, 19.9409],
    ['Karmelicka', '10', '31-128', 50.0644, 19.9318],
    ['Karmelicka', '45', '31-128', 50.0675, 19.9278],
    ['Grodzka', '20', '31-006', 50.0587, 19.9379],
    ['Grodzka', '52', '31-044', 50.0569, 19.9385],
    ['Rynek Główny', '1', '31-042', 50.0617, 19.9373],
    ['Rynek Podgórski', '1', '30-533', 50.0443, 19.9493],
    ['Rynek Dębnicki', '1', '30-319', 50.0522, 19.9262],
    ['Starowiślna', '16', '31-038', 50.0578, 19.9448],
    ['Starowiślna', '60', '31-035', 50.0531, 19.9493],
    ['Józefa', '12', '31-056', 50.0505, 19.9446],
    ['Królewska', '55', '30-081', 50.0736, 19.9145],
    ['Lea', '114', '30-133', 50.0728, 19.9018],
    ['Mogilska', '43', '31-545', 50.0668, 19.9701],
    ['Kalwaryjska', '26', '30-504', 50.0421, 19.9448],
    ['Wielicka', '28', '30-552', 50.0388, 19.9634],
    ['Zakopiańska', '62', '30-418', 50.0168, 19.9322],
    ['Opolska', '100', '31-323', 50.0908, 19.9251],
    ['Bronowicka', '80', '30-091', 50.0793, 19.8968],
    ['Polna', '7', undefined, 50.0762, 19.9447],
  ],
  Wieliczka: [['Sienkiewicza', '2', '32-020', 49.9851, 20.0551]],
  Warszawa: [
    ['Długa', '5', '00-263', 52.2496, 21.0083],
    ['Marszałkowska', '10', '00-590', 52.2152, 21.0207],
  ],
  Gdańsk: [['Długa', '5', '80-827', 54.3497, 18.6487]],
  Łódź: [['Piotrkowska', '104', '90-926', 51.7637, 19.4577]],
  Wrocław: [['Świdnicka', '8', '50-067', 51.1078, 17.0327]],
  Poznań: [['Półwiejska', '2', '61-888', 52.4043, 16.9293]],
  Zakopane: [['Krupówki', '12', '34-500', 49.2967, 19.9502]],
};

export const addresses = [
  ...Object.entries(table).flatMap(([city, rows]) =>
    rows.map(([street, housenumber, postcode, lat, lon]) => ({ city, street, housenumber, postcode, lat, lon })),
  ),
  // Houses on an estate have a district in place of a street.
  { city: 'Kraków', suburb: 'Osiedle Słoneczne', housenumber: '4', postcode: '31-956', lat: 50.0768, lon: 20.0412 },
];

export const cities = [
  { name: 'Kraków', latitude: 50.0617, longitude: 19.9373 },
  { name: 'Wieliczka', latitude: 49.9871, longitude: 20.0647 },
  { name: 'Warszawa', latitude: 52.2297, longitude: 21.0122 },
  { name: 'Łódź', latitude: 51.7592, longitude: 19.456 },
];
