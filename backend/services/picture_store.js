import sharp from 'sharp';

const isPictureName = (name) => /^[0-9a-f]+\.jpg$/.test(name);

/**
 * Parse Server's files adapter. The seeding stores each picture as a drawing, and the first request
 * for it makes the JPEG, which keeps the first start short.
 */
export class PictureStore {
  #state;
  #rendered = new Map();

  constructor(state) {
    this.#state = state;
  }

  addDrawing(name, svg) {
    this.#state.write(`pictures/${name}.svg`, svg);
  }

  getFileLocation({ mount, applicationId }, name) {
    return `${mount}/files/${applicationId}/${encodeURIComponent(name)}`;
  }

  async getFileData(name) {
    if (!this.#rendered.has(name)) {
      if (!isPictureName(name) || !this.#state.has(`pictures/${name}.svg`)) throw new Error('no such picture');
      const drawing = sharp(this.#state.path(`pictures/${name}.svg`));
      this.#rendered.set(name, drawing.jpeg({ quality: 88, chromaSubsampling: '4:4:4' }).toBuffer());
    }
    return this.#rendered.get(name);
  }

  async createFile() {
    throw new Error('the local backend takes no uploads');
  }

  async deleteFile() {
    throw new Error('the demo pictures cannot be deleted');
  }

  validateFilename() {
    return null;
  }
}
