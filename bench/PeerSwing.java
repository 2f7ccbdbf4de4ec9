package org.vantor.nuv.bench;

import java.awt.Graphics;
import java.awt.Robot;
import java.awt.Toolkit;
import java.awt.Window;
import java.awt.event.InputEvent;
import java.awt.event.MouseAdapter;
import java.awt.event.MouseEvent;
import java.awt.image.BufferedImage;
import java.awt.image.DataBufferInt;
import java.io.ByteArrayInputStream;
import java.util.concurrent.CountDownLatch;
import javax.imageio.ImageIO;
import javax.swing.*;
import javax.swing.table.AbstractTableModel;
import javax.swing.tree.DefaultMutableTreeNode;
import javax.swing.tree.DefaultTreeModel;
import javax.swing.tree.TreePath;

/** The peer workloads in Swing, each with its fast path: prototype cells, models over arrays. */
final class PeerSwing implements Peers.Toolkit {
    static final int W = PeerLibrary.W, H = PeerLibrary.H;
    static Robot robot;

    static final Peers.Screen SCREEN = new Peers.Screen() {
        public int pixel(int x, int y) { return robot.getPixelColor(x, y).getRGB() & 0xffffff; }
        public void pump() {}
    };

    interface Build { Window make() throws Exception; }

    static <T> T onEdt(java.util.concurrent.Callable<T> call) throws Exception {
        Object[] out = new Object[1];
        Exception[] failure = new Exception[1];
        SwingUtilities.invokeAndWait(() -> {
            try { out[0] = call.call(); } catch (Exception e) { failure[0] = e; }
        });
        if (failure[0] != null) throw failure[0];
        @SuppressWarnings("unchecked") T t = (T) out[0];
        return t;
    }

    static JWindow window(JComponent content) {
        JWindow w = new JWindow();
        w.setBounds(0, 0, W, H);
        w.setContentPane(content);
        w.setVisible(true);
        return w;
    }

    static int settle() throws Exception {
        SwingUtilities.invokeAndWait(() -> {});
        robot.waitForIdle();
        return SCREEN.pixel(250, 12);
    }

    static void dispose(Window w) throws Exception {
        SwingUtilities.invokeAndWait(w::dispose);
    }

    static final Peers.Windows<JWindow> WINDOWS = new Peers.Windows<>() {
        public void settle() throws Exception { PeerSwing.settle(); }
        public JWindow open(java.util.concurrent.Callable<JWindow> make) throws Exception { return onEdt(make); }
        public void close(JWindow window) throws Exception { dispose(window); }
    };

    static double shown(int x, int y, boolean untilClosed, java.util.concurrent.Callable<JWindow> make) throws Exception {
        return Peers.shown(SCREEN, WINDOWS, x, y, untilClosed, make);
    }

    @Override
    public double list(String[] texts) throws Exception {
        return shown(250, 12, false, () -> {
            JList<String> list = new JList<>(texts);
            list.setPrototypeCellValue("Item 0000000");
            list.setSelectedIndex(0);
            return window(new JScrollPane(list));
        });
    }

    @Override
    public double table() throws Exception {
        int before = settle();
        long start = System.nanoTime();
        String[] rows = Peers.strings(Peers.TABLE);
        JTable[] table = new JTable[1];
        JWindow w = onEdt(() -> {
            table[0] = new JTable(new AbstractTableModel() {
                public int getRowCount() { return rows.length; }
                public int getColumnCount() { return 4; }
                public Object getValueAt(int r, int c) { return rows[r]; }
            });
            return window(new JScrollPane(table[0]));
        });
        Peers.until(SCREEN, 250, 40, before, start);
        int bottom = SCREEN.pixel(250, H - 12);
        SwingUtilities.invokeAndWait(() -> {
            int last = rows.length - 1;
            table[0].setRowSelectionInterval(last, last);
            table[0].scrollRectToVisible(table[0].getCellRect(last, 0, true));
        });
        double t = Peers.until(SCREEN, 250, H - 12, bottom, start);
        dispose(w);
        return t;
    }

    @Override
    public double tree() throws Exception {
        int before = settle();
        long start = System.nanoTime();
        JTree[] tree = new JTree[1];
        DefaultMutableTreeNode[] firstChild = new DefaultMutableTreeNode[1];
        JWindow w = onEdt(() -> {
            DefaultMutableTreeNode root = new DefaultMutableTreeNode("root");
            for (int i = 0; i < Peers.TREE; i++) {
                DefaultMutableTreeNode node = new DefaultMutableTreeNode("Item " + i);
                if (i % 100 == 0)
                    for (int k = 0; k < 10; k++) node.add(new DefaultMutableTreeNode("Child " + k));
                root.add(node);
            }
            firstChild[0] = (DefaultMutableTreeNode) root.getChildAt(0).getChildAt(0);
            tree[0] = new JTree(new DefaultTreeModel(root));
            tree[0].setRootVisible(false);
            tree[0].setShowsRootHandles(true);
            tree[0].setRowHeight(20);
            tree[0].setLargeModel(true);
            tree[0].setSelectionRow(0);
            return window(new JScrollPane(tree[0]));
        });
        Peers.until(SCREEN, 250, 10, before, start);
        int second = SCREEN.pixel(250, 30);
        SwingUtilities.invokeAndWait(() -> {
            tree[0].setSelectionPath(new TreePath(firstChild[0].getPath()));
            for (int row = tree[0].getRowCount() - 1; row >= 0; row--) tree[0].expandRow(row);
        });
        double t = Peers.until(SCREEN, 250, 30, second, start);
        dispose(w);
        return t;
    }

    @Override
    public double combo(String[] texts) throws Exception {
        settle();
        long start = System.nanoTime();
        JComboBox<String>[] box = new JComboBox[1];
        JWindow w = onEdt(() -> {
            box[0] = new JComboBox<>(texts);
            box[0].setPrototypeDisplayValue("Item 0000000");
            JPanel panel = new JPanel(null);
            box[0].setBounds(0, 0, 200, 30);
            panel.add(box[0]);
            return window(panel);
        });
        Peers.until(SCREEN, 100, 15, 0, start);
        int below = SCREEN.pixel(100, 80);
        SwingUtilities.invokeAndWait(() -> box[0].showPopup());
        double t = Peers.until(SCREEN, 100, 80, below, start);
        SwingUtilities.invokeAndWait(() -> box[0].hidePopup());   // its window would outlive the box's
        dispose(w);
        return t;
    }

    @Override
    public double buttons() throws Exception {
        return shown(250, 12, true, () -> {
            JPanel panel = new JPanel(null);
            for (int i = 0; i < Peers.BUTTONS; i++) {
                JButton b = new JButton("Button " + i);
                b.setBounds((i % 4) * 80, (i / 4) % 40 * 10, 78, 24);
                panel.add(b);
            }
            return window(panel);
        });
    }

    @Override
    public double text(String text) throws Exception {
        return shown(250, 12, false, () -> {
            JTextArea area = new JTextArea();
            JWindow w = window(new JScrollPane(area));
            area.setText(text);
            Peers.checkLines(area.getLineCount());
            return w;
        });
    }

    /** A component painting one BufferedImage whose ints each frame is copied into. */
    @Override
    public double frames(int[][] frames) throws Exception {
        BufferedImage image = new BufferedImage(Peers.FRAME, Peers.FRAME, BufferedImage.TYPE_INT_ARGB);
        int[] data = ((DataBufferInt) image.getRaster().getDataBuffer()).getData();
        JComponent[] canvas = new JComponent[1];
        JWindow w = onEdt(() -> {
            System.arraycopy(frames[0], 0, data, 0, data.length);
            canvas[0] = new JComponent() {
                @Override protected void paintComponent(Graphics g) { g.drawImage(image, 0, 0, null); }
            };
            JWindow window = new JWindow();
            window.setBounds(0, 0, Peers.FRAME, Peers.FRAME);
            window.setContentPane(canvas[0]);
            window.setVisible(true);
            return window;
        });
        double t = Peers.frameLoop(SCREEN, frames, pixels -> SwingUtilities.invokeLater(() -> {
            System.arraycopy(pixels, 0, data, 0, data.length);
            canvas[0].repaint();
        }));
        dispose(w);
        return t;
    }

    @Override
    public double png(byte[] png, int[] expected) throws Exception {
        long start = System.nanoTime();
        BufferedImage decoded = ImageIO.read(new ByteArrayInputStream(png));
        int[] pixels = decoded.getRGB(0, 0, Peers.FRAME, Peers.FRAME, null, 0, Peers.FRAME);
        double t = (System.nanoTime() - start) / 1e6;
        Peers.checkDecoded(pixels, expected);
        return t;
    }

    /** A MouseListener; each press posted to the event queue, the next by the handler of the last. */
    @Override
    public double presses() throws Exception {
        CountDownLatch done = new CountDownLatch(1);
        JPanel[] panel = new JPanel[1];
        int[] seen = {0};
        JWindow w = onEdt(() -> {
            panel[0] = new JPanel();
            panel[0].addMouseListener(new MouseAdapter() {
                @Override public void mousePressed(MouseEvent e) {
                    if (++seen[0] < Peers.PRESSES) post(panel[0]);
                    else done.countDown();
                }
            });
            return window(panel[0]);
        });
        settle();
        long start = System.nanoTime();
        SwingUtilities.invokeLater(() -> post(panel[0]));
        done.await();
        double t = (System.nanoTime() - start) / 1e6 / Peers.PRESSES;
        dispose(w);
        return t;
    }

    static void post(JPanel panel) {
        Toolkit.getDefaultToolkit().getSystemEventQueue().postEvent(new MouseEvent(panel, MouseEvent.MOUSE_PRESSED,
                System.currentTimeMillis(), InputEvent.BUTTON1_DOWN_MASK, 10, 10, 1, false, MouseEvent.BUTTON1));
    }

    static void run() throws Exception {
        robot = new Robot();
        Peers.runAll(new PeerSwing());
    }

    @Override
    public String fastPath(String key) {
        return switch (key) {
            case "a" -> "prototype cell";
            case "c" -> "fixed row height, large model";
            case "d" -> "prototype value";
            case "f" -> "logical lines";
            case "g" -> "the image's own int array";
            case "h" -> "ImageIO";
            case "i" -> "posted to the event queue";
            default -> "";
        };
    }

    private PeerSwing() {}
}
