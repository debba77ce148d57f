#include "app/ProgramStart.h"

#include "texts/UserTexts.h"

namespace zef {

bool IsInfoRequest(const QStringList& arguments)
{
    return arguments.size() > 1 && arguments.at(1) == QLatin1String("/ih");
}

std::unique_ptr<MainWindow> StartProgram(const QStringList& arguments, const ProgramServices& services)
{
    if (IsInfoRequest(arguments)) {
        services.messages.ShowMessage(Text(UserText::InfoCaption), Text(UserText::InfoText));
        return nullptr;
    }
    auto window =
        std::make_unique<MainWindow>(services.store, services.messages, services.shell, services.savedInputsLocation());
    // Any other first argument names the zef.ft to open, as the desktop passes a file.
    window->LoadInputs(arguments.size() > 1 ? std::filesystem::path(arguments.at(1).toStdU16String())
                                            : std::filesystem::path());
    window->show();
    return window;
}

}  // namespace zef
