#ifndef ARVEL_TEXTLINES_H
#define ARVEL_TEXTLINES_H

// Line-based views of a wrapped multi-line editor. A line is a visual line of a block's
// layout; a block whose layout has no lines yet (Qt lays large documents out step by step)
// counts as one line, a block without a layout as none. Everything counts what is laid out
// at the call.

#include <QSize>

class QTextBlock;
class QTextDocument;
class QTextEdit;

namespace Java { namespace Arvel { namespace textlines {

int linesBefore(const QTextBlock& block);
int lineCount(const QTextDocument* document);
int caretLine(const QTextEdit* edit);
// The first line shown: a line counts as scrolled away once at most half of it is visible.
int topIndex(const QTextEdit* edit);
void scrollToLine(QTextEdit* edit, int index);
int caretLineHeight(const QTextEdit* edit);
// The document's size laid out for a width (a negative width: its natural one); the
// document's own text width is kept.
QSize layoutSize(QTextDocument* document, int width);

}}} // namespace Java::Arvel::textlines

#endif
