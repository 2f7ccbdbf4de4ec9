package org.vantor.nuv.examples;

import java.awt.image.BufferedImage;
import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import javax.imageio.ImageIO;
import org.vantor.nuv.graphics.ImageData;
import org.vantor.nuv.graphics.PaletteData;
import org.vantor.nuv.graphics.RGB;
import org.vantor.nuv.internal.qt.graphics.OS;

/**
 * Images: encoded files streamed through the image loader in chunks (PNG with alpha, GIF,
 * SVG, XPM), files whose transparency the formats define in their own ways (a 16-bit PNG with
 * a tRNS colour key, an RLE BMP whose runs skip pixels, a 24-bit icon with an AND mask), images
 * built from ImageData records (an indexed palette of their own, a transparency mask, a global
 * alpha), one read back as a record, all drawn over a checkerboard.
 */
final class ImagesPage extends PaintedPage {
    private static final int W = 360, H = 260, CHUNK = 512, SIDE = 48;   // every image shown at 48 x 48

    private int font;
    private final List<int[]> placed = new ArrayList<>();   // image handle, x, y
    private final List<String> captions = new ArrayList<>();
    private final List<String> lines = new ArrayList<>();

    @Override
    public String build(int app, int parent) {
        makeCanvas(parent, W, H);

        int loader = OS.imageLoader_init();
        try {
            decoded(loader, "PNG", png(), 12, 16);
            decoded(loader, "GIF", gif(), 96, 16);
            decoded(loader, "SVG", svg().getBytes(StandardCharsets.US_ASCII), 180, 16);
            decoded(loader, "XPM", xpm().getBytes(StandardCharsets.US_ASCII), 264, 16);
        } finally {
            OS.imageLoader_dispose(loader);
        }
        loader = OS.imageLoader_init();
        try {
            decoded(loader, "tRNS key", trnsPng(), 12, 188);
            decoded(loader, "RLE skips", rleBmp(), 96, 188);
            decoded(loader, "ICO mask", icon(), 180, 188);
        } finally {
            OS.imageLoader_dispose(loader);
        }
        recorded("indexed", indexedRecord(), 12, 102);
        recorded("mask", maskedRecord(), 96, 102);
        ImageData global = indexedRecord();
        global.alpha = 110;
        recorded("alpha", global, 180, 102);

        ImageData back = OS.image_getImageData(placed.get(7)[0]);
        lines.add(String.format("record read back from the indexed image (then turned): %dx%d, depth %d, %s palette, %d data bytes",
                back.width, back.height, back.depth, back.palette.isDirect ? "direct" : "indexed", back.data.length));
        int copy = OS.image_create(back);
        OS.image_transform(copy, 101);
        placed.add(new int[] {copy, 264, 102});
        captions.add("read back");
        return "Images: the loader and ImageData records";
    }

    /** Streams the bytes through the loader as a toolkit reading a file would. */
    private void decoded(int loader, String format, byte[] bytes, int x, int y) {
        long start = System.nanoTime();
        OS.imageLoader_beginStream(loader, CHUNK);   // grows as the chunks arrive
        byte[] chunk = new byte[CHUNK];
        for (int at = 0; at < bytes.length; at += CHUNK) {
            int n = Math.min(CHUNK, bytes.length - at);
            System.arraycopy(bytes, at, chunk, 0, n);
            OS.imageLoader_append(loader, n, 0, chunk);
        }
        int image = OS.imageLoader_endStream(loader);
        long micros = (System.nanoTime() - start) / 1000;
        placed.add(new int[] {image, x, y});
        captions.add(format);
        lines.add(String.format("%s: %d bytes in %d chunk(s) decoded to %dx%d (format %d) in %d us", format,
                bytes.length, (bytes.length + CHUNK - 1) / CHUNK, OS.image_getWidth(image), OS.image_getHeight(image),
                OS.image_getFormat(image), micros));
    }

    private void recorded(String what, ImageData data, int x, int y) {
        int image = OS.image_create(data);
        placed.add(new int[] {image, x, y});
        captions.add(what);
        lines.add(String.format("ImageData (%s): %dx%d, depth %d, %s palette of %d colours -> image %dx%d, format %d",
                what, data.width, data.height, data.depth, data.palette.isDirect ? "a direct" : "an indexed",
                data.palette.colors == null ? 0 : data.palette.colors.length, OS.image_getWidth(image),
                OS.image_getHeight(image), OS.image_getFormat(image)));
    }

    private static byte[] encode(BufferedImage image, String format) {
        try {
            ByteArrayOutputStream out = new ByteArrayOutputStream();
            ImageIO.write(image, format, out);
            return out.toByteArray();
        } catch (IOException e) {
            throw new IllegalStateException(e);
        }
    }

    /** A disc fading out towards its rim, with an alpha channel. */
    private static byte[] png() {
        BufferedImage disc = new BufferedImage(72, 72, BufferedImage.TYPE_INT_ARGB);
        for (int y = 0; y < 72; y++)
            for (int x = 0; x < 72; x++) {
                double d = Math.hypot(x - 35.5, y - 35.5) / 36;
                int a = d >= 1 ? 0 : (int) (255 * (1 - d * d));
                disc.setRGB(x, y, a << 24 | (int) (200 * (1 - d / 2)) << 16 | 90 << 8 | (int) (80 + 150 * d));
            }
        return encode(disc, "png");
    }

    /** Stripes in a palette, one index of it transparent. */
    private static byte[] gif() {
        byte[] r = {(byte) 0xbf, (byte) 0xd0, (byte) 0xeb, (byte) 0xa3, 0};
        byte[] g = {0x61, (byte) 0x87, (byte) 0xcb, (byte) 0xbe, 0};
        byte[] b = {0x6a, 0x70, (byte) 0x8b, (byte) 0x8c, 0};
        BufferedImage stripes = new BufferedImage(72, 72, BufferedImage.TYPE_BYTE_INDEXED,
                new java.awt.image.IndexColorModel(8, 5, r, g, b, 4));
        for (int y = 0; y < 72; y++)
            for (int x = 0; x < 72; x++)
                stripes.getRaster().setSample(x, y, 0, (x + y) / 9 % 5);
        return encode(stripes, "gif");
    }

    private static byte[] chunk(String type, byte[] data) {
        java.nio.ByteBuffer b = java.nio.ByteBuffer.allocate(12 + data.length);
        byte[] name = type.getBytes(StandardCharsets.US_ASCII);
        b.putInt(data.length).put(name).put(data);
        java.util.zip.CRC32 crc = new java.util.zip.CRC32();
        crc.update(name);
        crc.update(data);
        return b.putInt((int) crc.getValue()).array();
    }

    /** A 16-bit RGB PNG whose tRNS colour key, the colour of a ring, is transparent. */
    private static byte[] trnsPng() {
        int size = 72, key = 0x1234;
        java.nio.ByteBuffer raw = java.nio.ByteBuffer.allocate(size * (1 + size * 6));
        for (int y = 0; y < size; y++) {
            raw.put((byte) 0);
            for (int x = 0; x < size; x++) {
                double r = Math.hypot(x - 35.5, y - 35.5);
                boolean ring = r > 14 && r < 24;
                raw.putShort((short) (ring ? key : 0x4000 + x * 600)).putShort((short) (ring ? key : 0x3000 + y * 500))
                   .putShort((short) (ring ? key : 0xC000));
            }
        }
        java.util.zip.Deflater deflater = new java.util.zip.Deflater();
        deflater.setInput(raw.array());
        deflater.finish();
        ByteArrayOutputStream idat = new ByteArrayOutputStream();
        byte[] buffer = new byte[8192];
        while (!deflater.finished()) idat.write(buffer, 0, deflater.deflate(buffer));
        java.nio.ByteBuffer ihdr = java.nio.ByteBuffer.allocate(13).putInt(size).putInt(size);
        ihdr.put((byte) 16).put((byte) 2).put((byte) 0).put((byte) 0).put((byte) 0);
        java.nio.ByteBuffer trns = java.nio.ByteBuffer.allocate(6).putShort((short) key).putShort((short) key).putShort((short) key);
        ByteArrayOutputStream png = new ByteArrayOutputStream();
        png.writeBytes(new byte[] {(byte) 0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'});
        png.writeBytes(chunk("IHDR", ihdr.array()));
        png.writeBytes(chunk("tRNS", trns.array()));
        png.writeBytes(chunk("IDAT", idat.toByteArray()));
        png.writeBytes(chunk("IEND", new byte[0]));
        return png.toByteArray();
    }

    private static java.nio.ByteBuffer littleEndian(int n) {
        return java.nio.ByteBuffer.allocate(n).order(java.nio.ByteOrder.LITTLE_ENDIAN);
    }

    /**
     * An 8-bit RLE BMP: each row a run, a skip (delta) and another run; every fourth band skipped
     * whole, and the bitmap ended early. What the runs skip is transparent.
     */
    private static byte[] rleBmp() {
        int size = 72;
        ByteArrayOutputStream runs = new ByteArrayOutputStream();
        for (int y = 0; y < size - 8; y++) {
            if (y % 16 >= 12) {
                runs.writeBytes(new byte[] {0, 2, 0, 1});                            // delta: one row up
                continue;
            }
            int band = y / 16;
            runs.writeBytes(new byte[] {20, (byte) band, 0, 2, 16, 0, 36, (byte) (3 - band), 0, 0});
        }
        runs.writeBytes(new byte[] {0, 1});                                         // end of bitmap, 8 rows early
        byte[] pixels = runs.toByteArray();
        int[] palette = {0x5e81ac, 0xa3be8c, 0xd08770, 0xb48ead};
        java.nio.ByteBuffer b = littleEndian(14 + 40 + 16 + pixels.length);
        b.put((byte) 'B').put((byte) 'M').putInt(b.capacity()).putInt(0).putInt(14 + 40 + 16);
        b.putInt(40).putInt(size).putInt(size).putShort((short) 1).putShort((short) 8).putInt(1).putInt(pixels.length)
         .putInt(2835).putInt(2835).putInt(4).putInt(0);
        for (int c : palette) b.put((byte) c).put((byte) (c >> 8)).put((byte) (c >> 16)).put((byte) 0);
        return b.put(pixels).array();
    }

    /** A 24-bit 32 x 32 icon: no alpha of its own, its AND mask cuts a disc out. */
    private static byte[] icon() {
        int size = 32, row = size * 3, maskRow = 4;
        java.nio.ByteBuffer b = littleEndian(6 + 16 + 40 + row * size + maskRow * size);
        b.putShort((short) 0).putShort((short) 1).putShort((short) 1);
        b.put((byte) size).put((byte) size).put((byte) 0).put((byte) 0).putShort((short) 1).putShort((short) 24)
         .putInt(40 + row * size + maskRow * size).putInt(22);
        b.putInt(40).putInt(size).putInt(2 * size).putShort((short) 1).putShort((short) 24).putInt(0).putInt(0)
         .putInt(0).putInt(0).putInt(0).putInt(0);
        for (int y = size - 1; y >= 0; y--)
            for (int x = 0; x < size; x++) b.put((byte) (0x60 + x * 4)).put((byte) (0x40 + y * 5)).put((byte) 0xd0);
        for (int y = size - 1; y >= 0; y--) {
            int bits = 0;
            for (int x = 0; x < size; x++)
                if (Math.hypot(x - 15.5, y - 15.5) > 15) bits |= 1 << (31 - x);
            b.putInt(Integer.reverseBytes(bits));
        }
        return b.array();
    }

    private static String svg() {
        return "<svg xmlns='http://www.w3.org/2000/svg' width='72' height='72' viewBox='0 0 72 72'>"
             + "<polygon points='36,4 44,28 70,28 49,43 57,68 36,53 15,68 23,43 2,28 28,28' fill='#ebcb8b' stroke='#2e3440' stroke-width='2'/>"
             + "</svg>";
    }

    private static String xpm() {
        StringBuilder s = new StringBuilder("/* XPM */\nstatic char *face[] = {\n\"12 12 3 1\",\n\"  c None\",\n\". c #5e81ac\",\n\"o c #eceff4\",\n");
        String[] rows = {"   ......   ", "  ........  ", " .......... ", "..oo....oo..", "..oo....oo..", "............",
                         "............", "..o......o..", "...o....o...", " ...oooo... ", "  ........  ", "   ......   "};
        for (int i = 0; i < rows.length; i++) s.append('"').append(rows[i]).append(i + 1 < rows.length ? "\",\n" : "\"};\n");
        return s.toString();
    }

    /** A 32-bit record whose pixels are the colours of its own indexed palette. */
    private static ImageData indexedRecord() {
        RGB[] colours = {new RGB(0x2e, 0x34, 0x40), new RGB(0x88, 0xc0, 0xd0), new RGB(0xa3, 0xbe, 0x8c), new RGB(0xd0, 0x87, 0x70)};
        int size = 72;
        byte[] data = new byte[size * size * 4];
        for (int y = 0; y < size; y++)
            for (int x = 0; x < size; x++) {
                RGB c = colours[(x / 18 + y / 18) % colours.length];
                int at = (y * size + x) * 4;
                data[at + 1] = (byte) c.red;
                data[at + 2] = (byte) c.green;
                data[at + 3] = (byte) c.blue;
            }
        return new ImageData(size, size, 32, new PaletteData(colours), 4, data, 0, null, null, -1, -1, 0, 0, 0, 0, 0);
    }

    /** A record with a one-bit mask: a ring shows, the rest is transparent. */
    private static ImageData maskedRecord() {
        ImageData d = indexedRecord();
        int stride = 12;   // 72 pixels in rows padded to 32 bits
        d.maskData = new byte[stride * d.height];
        for (int y = 0; y < d.height; y++)
            for (int x = 0; x < d.width; x++) {
                double r = Math.hypot(x - 35.5, y - 35.5);
                if (r > 20 && r < 35) d.maskData[y * stride + x / 8] |= (byte) (0x80 >> (x % 8));
            }
        return d;
    }

    @Override
    protected void paint() {
        if (font == 0) font = org.vantor.nuv.internal.qt.OS.QApplication_nuv_font_new();
        OS.graphicsContext_setBackgroundColor(gc, 0xffd8dee9, false);
        OS.graphicsContext_fillRect(gc, 0, 0, W, H);
        OS.graphicsContext_setBackgroundColor(gc, 0xffb8c2d1, false);
        for (int y = 0; y < H; y += 8)
            for (int x = (y / 8) % 2 * 8; x < W; x += 16) OS.graphicsContext_fillRect(gc, x, y, 8, 8);
        OS.graphicsContext_setFont(gc, font);
        OS.graphicsContext_setForegroundColor(gc, 0xff2e3440, false);
        OS.graphicsContext_drawString(gc, "through the loader", 12, 0, 0, 0, 0x1, 0, true);
        OS.graphicsContext_drawString(gc, "from ImageData records", 12, 86, 0, 0, 0x1, 0, true);
        OS.graphicsContext_drawString(gc, "transparency as each format defines it", 12, 172, 0, 0, 0x1, 0, true);
        for (int i = 0; i < placed.size(); i++) {
            int[] p = placed.get(i);
            OS.graphicsContext_drawImage(gc, p[0], p[1], p[2], SIDE, SIDE, 0, 0, -1, -1);
            OS.graphicsContext_drawString(gc, captions.get(i), p[1], p[2] + SIDE + 1, 0, 0, 0x1, 0, true);
        }
    }

    @Override
    public String report() {
        List<String> out = new ArrayList<>(lines);
        out.add("images page painted " + paints + " time(s)");
        out.add(failure == null ? "no failures" : "failure: " + failure);
        return String.join("\n", out);   // the images stay: the screenshot paints the page once more
    }
}
