import { storeTimeZone } from '../cloud/time.js';
import { cityListId, todayScheduleId } from '../demo/ids.js';
import { markers } from '../services/payment.js';

/** The app's deployment settings (docs/settings.md) for the instance at `origin`. */
export function appSettings(origin, keys) {
  const environment = {
    api: { host: `${origin}/parse`, applicationId: keys.applicationId, restApiKey: keys.restApiKey },
    order_schedule_today_object_id: todayScheduleId,
  };
  return {
    debug: false,
    production: true,
    ...environment,
    city_list_object_id: cityListId,
    // The app reads the stores' hours in the zone that this server reads them in.
    store_time_zone: storeTimeZone,
    development: environment,
    app: { state: 'fuvo', user_object_id: '' },
    androidAppPackageName: 'test.fuvo.food',
    iOSAppId: '0000000000',
    push: { host: `${origin}/push`, applicationId: keys.pushApplicationId, senderNumber: keys.pushSenderNumber },
    geocoding: { host: origin, apiKey: keys.geocodingKey },
    payment: {
      success_marker: markers.success,
      error_marker: markers.error,
      in_progress_marker: markers.inProgress,
      in_progress_wait_ms: 5000,
      // Not this server's own host: the payment page would then count as paid the moment it loads.
      success_hosts: ['order.fuvo.test'],
    },
    maps: { base_url: origin, place_url: `${origin}/maps/place/`, directions_url: `${origin}/maps/dir//` },
    support_email: 'pomoc@fuvo.test',
    support_chat_url: `${origin}/chat`,
    privacy_policy_url: `${origin}/privacy`,
    app_suggestions_form_url: `${origin}/suggestions`,
    feedback_form_url: `${origin}/feedback`,
    device_account_mail_domain: 'devices.fuvo.test',
    files_pass_phrase: keys.filesPassPhrase,
    crypt_key: keys.cryptKey,
  };
}
