/*
 * Plans the clothes first, because the cast dresses from the garments that add_clothes() returns.
 */
#include "figure/Figure.h"

#include "figure/Cast.h"

namespace resources {

void add_figure(Plan& plan, const std::string& folder) {
    const Atelier atelier(folder);
    const Cast cast(atelier, add_clothes(plan, atelier, folder), folder + "/cast.txt");
    cast.add_pictures(plan);
    // bind_front stores its own copy of the cast, so the handler outlives this function.
    plan.define_element("portrait", std::bind_front(&Cast::portrait, cast));
}

}  // namespace resources
