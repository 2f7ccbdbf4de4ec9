/*
 * A progress bar with a zero preferred size.
 */
#include "widgets/qtasktipbar.h"

namespace Java { namespace Arvel {

QTaskTipBar::QTaskTipBar(QWidget* parent) : QProgressBar(parent) {}

// Zero is still a valid hint; negative means none.
QSize QTaskTipBar::sizeHint() const { return QSize(0, 0); }

}} // namespace Java::Arvel
