#include "bindings/textlines.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QWidget>

namespace Java { namespace Arvel { namespace textlines {

namespace {

int linesOf(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    if (!layout) return 0;
    return layout->lineCount() > 0 ? layout->lineCount() : 1;
}

} // namespace

int linesBefore(const QTextBlock& block)
{
    int count = 0;
    for (QTextBlock b = block.previous(); b.isValid(); b = b.previous()) count += linesOf(b);
    return count;
}

int lineCount(const QTextDocument* document)
{
    // end() is the position after the last block: every block lies before it.
    return document ? linesBefore(document->end()) : 0;
}

int caretLine(const QTextEdit* edit)
{
    const QTextCursor cursor = edit->textCursor();
    const QTextBlock block = cursor.block();
    int within = 0;
    // A position on no line gives an invalid line, whose number is 0.
    if (const QTextLayout* layout = block.layout())
        within = layout->lineForTextPosition(cursor.position() - block.position()).lineNumber();
    return linesBefore(block) + within;
}

int topIndex(const QTextEdit* edit)
{
    const QScrollBar* bar = edit->verticalScrollBar();
    if (!bar) return 0;
    const int value = bar->value();
    const QTextBlock block = edit->cursorForPosition(QPoint(0, 0)).block();
    int hidden = 0;
    const QTextLayout* layout = block.layout();
    if (layout && value > layout->position().y()) {
        const int blockTop = qRound(layout->position().y());
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF r = layout->lineAt(i).rect();
            if (value + 0.5 * r.height() < r.y() + r.height() + blockTop) break;
            hidden = i + 1;
        }
    }
    return linesBefore(block) + hidden;
}

void scrollToLine(QTextEdit* edit, int index)
{
    QScrollBar* bar = edit->verticalScrollBar();
    QTextDocument* document = edit->document();
    if (!bar || !document || index < 0) return;   // no line lies before the first
    if (index == 0) {
        bar->setValue(0);
        return;
    }
    int running = 0;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (!layout) continue;
        const int lines = linesOf(block);
        if (index < running + lines) {
            // A block that is not laid out has no line geometry (lineAt would read an empty
            // layout): its top is where its one line starts.
            const qreal y = layout->lineCount() > 0
                    ? layout->position().y() + layout->lineAt(index - running).y()
                    : document->documentLayout()->blockBoundingRect(block).top();
            bar->setValue(qRound(y));
            return;
        }
        running += lines;
    }
    // past the last line: the view stays where it is
}

int caretLineHeight(const QTextEdit* edit)
{
    const QTextLayout* layout = edit->textCursor().block().layout();
    if (!layout || layout->lineCount() <= 0) return 0;
    return qRound(layout->lineAt(0).height());
}

QSize layoutSize(QTextDocument* document, int width)
{
    // An editor hears the size change of its document at once and may show or hide its scroll
    // bars, which lays the document out again at the viewport's width in the middle of the
    // measurement. The width is put back before the editor could hear of it.
    const QSignalBlocker quiet(document->documentLayout());
    const qreal textWidth = document->textWidth();
    // Qt lays text out in 26.6 fixed point: a width past 2^25 pixels overflows into a negative
    // one. No widget is wider than QWIDGETSIZE_MAX, so no hint needs more.
    if (width < 0) document->adjustSize();
    else document->setTextWidth(qMin(width, QWIDGETSIZE_MAX));
    const QSizeF size = document->size();
    document->setTextWidth(textWidth);
    return QSize(qRound(size.width()), qRound(size.height()));
}

}}} // namespace Java::Arvel::textlines
