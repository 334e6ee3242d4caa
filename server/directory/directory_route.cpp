#include "server/directory/directory_route.h"

namespace viz::server {

void AddDirectoryRoute(TRouteTable& routes, TDirectorySettings settings) {
    routes.Add("services.txt", TRouteTable::Kind::Read,
               [settings = std::move(settings)](const TServiceRequest& request) {
                   const auto base = PublicBase(settings.PublicUrl, settings.Tls, request.Host,
                                                settings.ListenHost, settings.ListenPort);
                   return TServiceReply::Text(DirectoryText(base, settings.Options));
               });
}

} // namespace viz::server
