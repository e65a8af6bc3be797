// A small client of the Parse REST API, for the command line, the seeding and the tests.

/** An answer with an error status. `message` is the answer's `error`. */
export class RestError extends Error {
  constructor(status, { code, error }) {
    super(error);
    this.status = status;
    this.code = code;
  }
}

export class RestClient {
  #api;
  #headers;

  /** `api` is the section of that name in the app's settings. */
  constructor(api, headers = {}) {
    this.#api = api;
    this.#headers = headers;
  }

  async request(method, path, body) {
    const response = await fetch(this.#api.host + path, {
      method,
      headers: {
        'X-Parse-Application-Id': this.#api.applicationId,
        'X-Parse-REST-API-Key': this.#api.restApiKey,
        'Content-Type': 'application/json',
        ...this.#headers,
      },
      body: JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new RestError(response.status, answer);
    return answer;
  }

  async run(name, data = {}) {
    return (await this.request('POST', `/functions/${name}`, data)).result;
  }

  async find(className, where = {}, options = {}) {
    const query = new URLSearchParams({ where: JSON.stringify(where), ...options });
    return (await this.request('GET', `/classes/${className}?${query}`)).results;
  }

  get(className, id) {
    return this.request('GET', `/classes/${className}/${id}`);
  }

  async create(className, fields) {
    return (await this.request('POST', `/classes/${className}`, fields)).objectId;
  }

  update(className, id, fields) {
    return this.request('PUT', `/classes/${className}/${id}`, fields);
  }

  remove(className, id) {
    return this.request('DELETE', `/classes/${className}/${id}`);
  }
}

/** A client that may do anything on the instance of `state`. */
export function masterClient(state) {
  return new RestClient(state.readConfig().api, { 'X-Parse-Master-Key': state.readKeys().masterKey });
}
