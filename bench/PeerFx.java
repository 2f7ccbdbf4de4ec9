package org.vantor.nuv.bench;

import java.util.concurrent.Callable;
import java.util.concurrent.CompletableFuture;
import javafx.application.Platform;
import javafx.collections.FXCollections;
import javafx.scene.Parent;
import javafx.scene.Scene;
import javafx.event.Event;
import javafx.scene.control.*;
import javafx.scene.image.Image;
import javafx.scene.image.ImageView;
import javafx.scene.image.PixelFormat;
import javafx.scene.image.WritableImage;
import javafx.scene.input.MouseButton;
import javafx.scene.input.MouseEvent;
import javafx.scene.layout.Pane;
import javafx.scene.paint.Color;
import javafx.scene.robot.Robot;
import javafx.stage.Stage;
import javafx.stage.StageStyle;

/** The peer workloads in OpenJFX, each with its fast path: fixed cell sizes, virtual views. */
final class PeerFx implements Peers.Toolkit {
    static final int W = PeerLibrary.W, H = PeerLibrary.H;
    static Robot robot;

    static <T> T onFx(Callable<T> call) throws Exception {
        CompletableFuture<T> result = new CompletableFuture<>();
        Platform.runLater(() -> {
            try { result.complete(call.call()); } catch (Throwable e) { result.completeExceptionally(e); }
        });
        return result.get();
    }

    static final Peers.Screen SCREEN = new Peers.Screen() {
        public int pixel(int x, int y) throws Exception {
            return onFx(() -> {
                Color c = robot.getPixelColor(x, y);
                return (int) Math.round(c.getRed() * 255) << 16 | (int) Math.round(c.getGreen() * 255) << 8
                        | (int) Math.round(c.getBlue() * 255);
            });
        }
        public void pump() {}
    };

    static Stage window(Parent content) {
        Stage stage = new Stage(StageStyle.UNDECORATED);
        stage.setX(0);
        stage.setY(0);
        stage.setScene(new Scene(content, W, H));
        stage.show();
        return stage;
    }

    static int settle() throws Exception {
        for (int i = 0; i < 5; i++) onFx(() -> null);
        Thread.sleep(50);
        return SCREEN.pixel(250, 12);
    }

    static void close(Stage stage) throws Exception {
        onFx(() -> { stage.close(); return null; });
    }

    static final Peers.Windows<Stage> WINDOWS = new Peers.Windows<>() {
        public void settle() throws Exception { PeerFx.settle(); }
        public Stage open(Callable<Stage> make) throws Exception { return onFx(make); }
        public void close(Stage stage) throws Exception { PeerFx.close(stage); }
    };

    static double shown(int x, int y, boolean untilClosed, Callable<Stage> make) throws Exception {
        return Peers.shown(SCREEN, WINDOWS, x, y, untilClosed, make);
    }

    @Override
    public double list(String[] texts) throws Exception {
        return shown(250, 12, false, () -> {
            ListView<String> list = new ListView<>(FXCollections.observableArrayList(texts));
            list.setFixedCellSize(24);
            list.getSelectionModel().select(0);
            return window(list);
        });
    }

    @Override
    public double table() throws Exception {
        int before = settle();
        long start = System.nanoTime();
        String[] rows = Peers.strings(Peers.TABLE);
        @SuppressWarnings("unchecked") TableView<String>[] table = new TableView[1];
        Stage s = onFx(() -> {
            table[0] = new TableView<>(FXCollections.observableArrayList(rows));
            for (int c = 0; c < 4; c++) {
                TableColumn<String, String> column = new TableColumn<>("C" + c);
                column.setCellValueFactory(cell -> new javafx.beans.property.ReadOnlyStringWrapper(cell.getValue()));
                column.setPrefWidth(75);
                table[0].getColumns().add(column);
            }
            table[0].setFixedCellSize(24);
            return window(table[0]);
        });
        Peers.until(SCREEN, 250, 40, before, start);
        int bottom = SCREEN.pixel(250, H - 12);
        onFx(() -> {
            table[0].getSelectionModel().select(rows.length - 1);
            table[0].scrollTo(rows.length - 1);
            return null;
        });
        double t = Peers.until(SCREEN, 250, H - 12, bottom, start);
        close(s);
        return t;
    }

    @Override
    public double tree() throws Exception {
        int before = settle();
        long start = System.nanoTime();
        @SuppressWarnings("unchecked") TreeView<String>[] tree = new TreeView[1];
        @SuppressWarnings("unchecked") TreeItem<String>[] root = new TreeItem[1];
        Stage s = onFx(() -> {
            root[0] = new TreeItem<>("root");
            java.util.List<TreeItem<String>> top = new java.util.ArrayList<>(Peers.TREE);
            for (int i = 0; i < Peers.TREE; i++) {
                TreeItem<String> item = new TreeItem<>("Item " + i);
                if (i % 100 == 0)
                    for (int k = 0; k < 10; k++) item.getChildren().add(new TreeItem<>("Child " + k));
                top.add(item);
            }
            root[0].getChildren().setAll(top);
            root[0].setExpanded(true);
            tree[0] = new TreeView<>(root[0]);
            tree[0].setShowRoot(false);
            tree[0].setFixedCellSize(24);
            tree[0].getSelectionModel().select(0);
            return window(tree[0]);
        });
        Peers.until(SCREEN, 250, 12, before, start);
        int second = SCREEN.pixel(250, 36);
        onFx(() -> {
            for (TreeItem<String> item : root[0].getChildren()) if (!item.isLeaf()) item.setExpanded(true);
            tree[0].getSelectionModel().select(1);
            return null;
        });
        double t = Peers.until(SCREEN, 250, 36, second, start);
        close(s);
        return t;
    }

    @Override
    public double combo(String[] texts) throws Exception {
        settle();
        long start = System.nanoTime();
        @SuppressWarnings("unchecked") ComboBox<String>[] box = new ComboBox[1];
        Stage s = onFx(() -> {
            box[0] = new ComboBox<>(FXCollections.observableArrayList(texts));
            box[0].getSelectionModel().select(0);
            box[0].setPrefWidth(200);
            Pane pane = new Pane(box[0]);
            return window(pane);
        });
        Peers.until(SCREEN, 100, 15, 0, start);
        // the pop-up's first cell, selected, where the scene showed its white background
        int below = SCREEN.pixel(100, 42);
        onFx(() -> { box[0].show(); return null; });
        double t = Peers.until(SCREEN, 100, 42, below, start);
        onFx(() -> { box[0].hide(); return null; });
        close(s);
        return t;
    }

    @Override
    public double buttons() throws Exception {
        return shown(250, 12, true, () -> {
            Pane pane = new Pane();
            for (int i = 0; i < Peers.BUTTONS; i++) {
                Button b = new Button("Button " + i);
                b.relocate((i % 4) * 80, (i / 4) % 40 * 10);
                b.resize(78, 24);
                pane.getChildren().add(b);
            }
            return window(pane);
        });
    }

    @Override
    public double text(String text) throws Exception {
        return shown(250, 12, false, () -> {
            TextArea area = new TextArea();
            Stage stage = window(area);
            area.setText(text);
            Peers.checkLines(area.getParagraphs().size());
            return stage;
        });
    }

    /** A WritableImage in an ImageView, each frame written through its PixelWriter. */
    @Override
    public double frames(int[][] frames) throws Exception {
        WritableImage image = new WritableImage(Peers.FRAME, Peers.FRAME);
        PixelFormat<java.nio.IntBuffer> argb = PixelFormat.getIntArgbInstance();
        Stage s = onFx(() -> {
            image.getPixelWriter().setPixels(0, 0, Peers.FRAME, Peers.FRAME, argb, frames[0], 0, Peers.FRAME);
            Stage stage = new Stage(StageStyle.UNDECORATED);
            stage.setX(0);
            stage.setY(0);
            stage.setScene(new Scene(new Pane(new ImageView(image)), Peers.FRAME, Peers.FRAME));
            stage.show();
            return stage;
        });
        double t = Peers.frameLoop(SCREEN, frames, pixels -> Platform.runLater(
                () -> image.getPixelWriter().setPixels(0, 0, Peers.FRAME, Peers.FRAME, argb, pixels, 0, Peers.FRAME)));
        close(s);
        return t;
    }

    @Override
    public double png(byte[] png, int[] expected) {
        long start = System.nanoTime();
        Image decoded = new Image(new java.io.ByteArrayInputStream(png));
        int[] pixels = new int[Peers.FRAME * Peers.FRAME];
        decoded.getPixelReader().getPixels(0, 0, Peers.FRAME, Peers.FRAME, PixelFormat.getIntArgbInstance(), pixels, 0,
                Peers.FRAME);
        double t = (System.nanoTime() - start) / 1e6;
        Peers.checkDecoded(pixels, expected);
        return t;
    }

    /** An event handler on a node; each press fired from runLater, the next by the handler of the last. */
    @Override
    public double presses() throws Exception {
        CompletableFuture<Void> done = new CompletableFuture<>();
        Pane[] pane = new Pane[1];
        int[] seen = {0};
        Stage s = onFx(() -> {
            pane[0] = new Pane();
            pane[0].addEventHandler(MouseEvent.MOUSE_PRESSED, e -> {
                if (++seen[0] < Peers.PRESSES) post(pane[0]);
                else done.complete(null);
            });
            return window(pane[0]);
        });
        settle();
        long start = System.nanoTime();
        post(pane[0]);
        done.get();
        double t = (System.nanoTime() - start) / 1e6 / Peers.PRESSES;
        close(s);
        return t;
    }

    static void post(Pane pane) {
        Platform.runLater(() -> Event.fireEvent(pane, new MouseEvent(MouseEvent.MOUSE_PRESSED, 10, 10, 10, 10,
                MouseButton.PRIMARY, 1, false, false, false, false, true, false, false, true, false, true, null)));
    }

    static void run() throws Exception {
        CompletableFuture<Void> started = new CompletableFuture<>();
        Platform.startup(() -> started.complete(null));
        started.get();
        Platform.setImplicitExit(false);
        robot = onFx(Robot::new);
        Peers.runAll(new PeerFx());
        Platform.exit();
    }

    @Override
    public String fastPath(String key) {
        return switch (key) {
            case "a", "b", "c" -> "fixed cell size";
            case "f" -> "paragraphs";
            case "g" -> "PixelWriter";
            case "h" -> "Image, PixelReader";
            case "i" -> "fired from runLater";
            default -> "";
        };
    }

    private PeerFx() {}
}
