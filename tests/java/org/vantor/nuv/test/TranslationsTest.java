package org.vantor.nuv.test;

import static org.junit.jupiter.api.Assertions.*;

import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.TimeUnit;
import org.junit.jupiter.api.AfterEach;
import org.junit.jupiter.api.Test;
import org.junit.jupiter.api.io.TempDir;
import org.vantor.nuv.internal.qt.OS;

/** The standard buttons' texts and Qt_tr through Qt's translation catalogues. */
class TranslationsTest extends WithApplication {
    static final String QT_GERMAN = "/usr/share/qt5/translations/qtbase_de.qm";

    @TempDir Path dir;

    @AfterEach
    void removeTranslators() { DialogsProbe.removeTranslators(); }

    @Test
    void standardButtonTextsComeFromQtsGermanCatalogue() {
        assertEquals("Cancel", OS.QDialogButtonBox_tr("Cancel"), "no catalogue: the text itself");
        assertEquals("Schließen ✓", OS.QDialogButtonBox_tr("Schließen ✓"), "also beyond ASCII");
        assertEquals("", OS.QDialogButtonBox_tr(null));
        assertTrue(Files.exists(Path.of(QT_GERMAN)), "qttranslations5-l10n");
        assertTrue(DialogsProbe.installTranslator(QT_GERMAN));
        assertEquals("Abbrechen", OS.QDialogButtonBox_tr("Cancel"));
        assertEquals("Speichern", OS.QDialogButtonBox_tr("Save"));
        assertEquals("no such button", OS.QDialogButtonBox_tr("no such button"));
        DialogsProbe.removeTranslators();
        assertEquals("Cancel", OS.QDialogButtonBox_tr("Cancel"));
    }

    @Test
    void qtTrTranslatesWithACatalogueBuiltByLrelease() throws Exception {
        Path ts = dir.resolve("nuv_de.ts"), qm = dir.resolve("nuv_de.qm");
        Files.writeString(ts, """
                <?xml version="1.0" encoding="utf-8"?>
                <!DOCTYPE TS>
                <TS version="2.1" language="de_DE">
                <context><name>QAction</name>
                  <message><source>Fetch email</source><translation>E-Mail abrufen</translation></message>
                  <message><source>Fetch url</source><translation>URL abrufen</translation></message>
                </context>
                <context><name>QObject</name>
                  <message><source>Not defined</source><translation>Nicht festgelegt</translation></message>
                </context>
                </TS>
                """);
        Process lrelease = new ProcessBuilder("lrelease", ts.toString(), "-qm", qm.toString()).redirectErrorStream(true).start();
        assertTrue(lrelease.waitFor(60, TimeUnit.SECONDS));
        assertEquals(0, lrelease.exitValue(), new String(lrelease.getInputStream().readAllBytes()));
        assertEquals("Fetch email", OS.Qt_tr(1));
        assertTrue(DialogsProbe.installTranslator(qm.toString()));
        assertEquals("E-Mail abrufen", OS.Qt_tr(1));
        assertEquals("URL abrufen", OS.Qt_tr(2));
        assertEquals("Nicht festgelegt", OS.Qt_tr(0));
        assertEquals("Nicht festgelegt", OS.Qt_tr(3));
    }
}
