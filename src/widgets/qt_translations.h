#pragma once

namespace qv {

// Loads Qt's own Chinese texts (dialog buttons, text boxes' context menus), so that every text
// the student sees is Chinese. False when the translations are not installed.
bool installQtChineseTranslations();

}  // namespace qv
