#pragma once

class QString;
class QWidget;

// Tells the user, where a screen reader hears it, that the command of `control` (which
// keeps the focus) has saved the file at `path`: the control's description becomes "Saved
// to" and the file's name, which a screen reader speaks as the focused control's
// description changes, and the same words show beside the control for a while.
void ConfirmSave(QWidget& control, const QString& path);

// Takes the confirmation back once what was saved has changed, so that the control no
// longer claims a save the text on screen has left behind.
void WithdrawSaveConfirmation(QWidget& control);
