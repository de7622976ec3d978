// The site's folder opened from disk, where some browsers run none of the page's modules: in
// place of a worksheet that would answer nothing, the page tells what happened and what to
// open instead, until the page's modules, where they do run, take the message away. An
// ordinary script, which a browser runs from disk too.
if (location.protocol === 'file:') {
    for (const view of document.querySelectorAll('main'))
        view.hidden = view.id !== 'fromDisk';
}
