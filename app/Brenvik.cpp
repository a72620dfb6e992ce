// The program's entry: the application object, the laboratory window, the event loop.

#include "TApplication.h"
#include "UBrenvikForm.h"

int main(int argc, char* argv[])
{
    toolkit::TApplication application(argc, argv);
    application.Initialize();
    application.SetTitle(QStringLiteral("Ηλεκτρική αγωγιμότητα"));
    application.CreateForm<TBrenvikForm>();
    return application.Run();
}
