// The records that the app finds by id.

export const todayScheduleId = 'today';
export const cityListId = 'cities';

/** The app asks for this one when a store names no regulations of its own. */
export const defaultRegulationsId = 'mivsXKYXEG';
