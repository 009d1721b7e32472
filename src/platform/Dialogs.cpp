/*
 * Puts a box's title and text into one language and passes them to the dialogs interface, whose
 * answer comes back unchanged.
 */
#include "platform/Dialogs.h"

#include "texts/Texts.h"

IDialogs::Answer ShowBox(IDialogs &dialogs, QWidget *parent, IDialogs::Icon icon, const TBoxText &box,
                         TUiLanguage language, const TBoxOptions &options)
{
    QString text = box.text.in(language, options.arguments);
    // Without an addition, no blank lines trail the text.
    if (!options.addition.isEmpty())
        text += QStringLiteral("\n\r\n\r") + options.addition;
    return dialogs.message(parent, icon, box.title.in(language), text, options.buttons, options.defaultButton);
}
